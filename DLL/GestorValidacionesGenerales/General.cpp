/*
 * Offers the helpers of FuncionesBasicas as methods of General, mostly by passing the arguments
 * straight on, so their rules and failure results apply here unchanged. Window queries go to
 * WinApiGetWinHandle instead. The logic that lives here is the range test, the key test and the
 * splitting of a text into a collection, where booDescomponerCadena cuts the parts and
 * booAgregarParte trims and stores them. That last step is the one that can show a message to the
 * user.
 */
#include "General.h"

#include "Dialogos.h"
#include "Texto.h"
#include "WinApiGetWinHandle.h"

namespace ZJ05_ZERARUVI40 {

namespace FB = FuncionesBasicas;

void General::Parar(int32_t p_lngMilliseconds) {
    FB::Parar(p_lngMilliseconds);
}
QString General::strGetTempPath() {
    return FB::strGetTempPath();
}
Plataforma::Variante General::strGetShortFileName(const QString& p_strFileName) {
    return FB::strGetShortFileName(p_strFileName);
}
bool General::booStrVacio(const QString& p_strString) {
    return FB::booStrVacio(p_strString);
}
QString General::strAddBS(const QString& p_strPath) {
    return FB::strAddBS(p_strPath);
}
QString General::strAlinNumeroDer(const QString& p_strNumero, int16_t p_intLong,
                                  const QString& p_strCarRelleno) {
    return FB::strAlinNumeroDer(p_strNumero, p_intLong, p_strCarRelleno);
}
QString General::strAlinNumeroIzq(const QString& p_strNumero, int16_t p_intLong,
                                  const QString& p_strCarRelleno) {
    return FB::strAlinNumeroIzq(p_strNumero, p_intLong, p_strCarRelleno);
}
QString General::strAlinCadenaIzq(const QString& p_strCadena, int16_t p_longitud,
                                  const QString& p_strCarRelleno) {
    return FB::strAlinCadenaIzq(p_strCadena, p_longitud, p_strCarRelleno);
}
QString General::strAlinCadenaCen(const QString& p_strCadena, int16_t p_longitud,
                                  const QString& p_strCarRelleno) {
    return FB::strAlinCadenaCen(p_strCadena, p_longitud, p_strCarRelleno);
}
QString General::strAlinCadenaDer(const QString& p_strCadena, int16_t p_longitud,
                                  const QString& p_strCarRelleno) {
    return FB::strAlinCadenaDer(p_strCadena, p_longitud, p_strCarRelleno);
}
double General::dblMax(double p_dblNumero1, double p_dblNumero2) {
    return FB::dblMax(p_dblNumero1, p_dblNumero2);
}
double General::dblMin(double p_dblNumero1, double p_dblNumero2) {
    return FB::dblMin(p_dblNumero1, p_dblNumero2);
}
double General::dblRound(double p_dblNumero, int16_t p_intDecimales) {
    return FB::dblRound(p_dblNumero, p_intDecimales);
}
double General::dblTruncar(double p_dblNumero, int16_t p_intDecimales) {
    return FB::dblTruncar(p_dblNumero, p_intDecimales);
}
Plataforma::Moneda General::curRound(Plataforma::Moneda p_curNumero, int16_t p_intDecimales) {
    return FB::curRound(p_curNumero, p_intDecimales);
}
bool General::booExisteFile(const QString& p_strFile) {
    return FB::booExisteFile(p_strFile);
}
int16_t General::INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                                    QStringList& p_strEntradas) {
    return FB::INI_intLeerSeccion(p_strFichero, p_strSeccion, p_strEntradas);
}
QString General::INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                                   const QString& p_strEntrada, const QString& p_strDefecto) {
    return FB::INI_strLeerString(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto);
}
// Carries the null rules of intEscribirINI with it: a null p_strValor deletes the entry, so a
// caller that means an empty value must pass "".
int16_t General::INI_intEscribirString(const QString& p_strFichero, const QString& p_strSeccion,
                                       const QString& p_strEntrada, const QString& p_strValor) {
    return FB::intEscribirINI(p_strFichero, p_strSeccion, p_strEntrada, p_strValor);
}
int32_t General::intTrocear(const QString& p_strLinea, const QString& p_strSeparador,
                            QStringList& p_strDestino) {
    return FB::intTrocear(p_strLinea, p_strSeparador, p_strDestino);
}
QString General::strGetWindowsDirectory() {
    return FB::strGetWindowsDirectory();
}
QString General::strGetSystemDirectory() {
    return FB::strGetSystemDirectory();
}
// Takes the pointer by reference because the caller's own variable is reset; the lngClearColeccion
// overloads leave it set.
int32_t General::lngBorrarColeccion(std::shared_ptr<Plataforma::Coleccion>& p_col) {
    return FB::lngBorrarColeccion(p_col);
}
int32_t General::lngClearColeccion(const std::shared_ptr<Plataforma::Coleccion>& p_col) {
    return FB::lngClearColeccion(p_col);
}
int32_t General::lngClearColeccion(Plataforma::Coleccion* p_col) {
    return FB::lngClearColeccion(p_col);
}
QString General::strOemToAnsi(const QString& p_strOEM) {
    return FB::strOEM_ANSI(p_strOEM);
}
QString General::strAnsiToOem(const QString& p_strANSI) {
    return FB::strANSI_OEM(p_strANSI);
}
QString General::strGetComputerName() {
    return FB::strGetComputerName();
}
// Running here means that the lookup finds a window: a process for which it returns 0 is reported
// as not running.
bool General::booIsAppRunning(int32_t p_hInstanceShell) {
    return WinApiGetWinHandle::lngVentanaDeProceso(p_hInstanceShell) != 0;
}
// The same lookup as booIsAppRunning, so 0 stands for no window found. A caller that needs the
// handle can call this alone and test for 0, instead of looking it up twice.
int32_t General::lngGetWinHandle(int32_t p_hInstanceShell) {
    return WinApiGetWinHandle::lngVentanaDeProceso(p_hInstanceShell);
}
QString General::strSustituirString(const QString& p_strDonde, const QString& p_strOrigen,
                                    const QString& p_strDestino, bool p_booCaseSensitive,
                                    int16_t p_intVeces) {
    return FB::strSustituirString(p_strDonde, p_strOrigen, p_strDestino, p_booCaseSensitive, p_intVeces);
}

// Both ends belong to the range: 5 lies between 5 and 9. With the ends swapped (9, 5) no value
// fits and the answer is false.
bool General::booBetween(int16_t p_intValor, int16_t p_intInicio, int16_t p_intFinal) {
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

// A null collection answers true, so a true result alone does not prove that there is a collection
// to read the key from.
bool General::booExisteClave(const Plataforma::Coleccion* p_col, const QString& p_strClave) {
    if (p_col == nullptr) return true;
    return p_col->booExiste(p_strClave);
}

bool General::booExisteClave(const std::shared_ptr<Plataforma::Coleccion>& p_col, const QString& p_strClave) {
    return booExisteClave(p_col.get(), p_strClave);
}

// Replaces the previous content of p_Partes, even when the text is empty. "a, b,,c" with "," gives
// "a", "b" and "c", plus an empty part before "c" when empty parts are wanted. A part that cannot
// be added does not stop the split: the rest is still processed and the result is false.
bool General::booDescomponerCadena(const QString& p_strCadena, Plataforma::Coleccion& p_Partes,
                                   const QString& p_strSeparador, bool p_booAgregarPartesVacias,
                                   bool p_booUtilizarValorComoClave) {
    p_Partes.Vaciar();
    // Values used as keys rule out empty parts, whatever the caller asked for, since an empty part
    // has no text to serve as its key.
    const bool booVacias = p_booUtilizarValorComoClave ? false : p_booAgregarPartesVacias;
    bool booCorrecto = true;
    QString strParte;
    for (QChar c : p_strCadena) {
        const char16_t u = c.unicode();
        // These control characters become blanks before the separator is compared, so with " " as
        // separator a tab or a line break in the text divides it too. Elsewhere they remain as
        // blanks inside the part, and Trim takes them off its ends.
        if (u == 0 || u == 9 || u == 10 || u == 13 || u == 27) c = u' ';
        // One character against the whole separator: a longer separator never matches.
        if (p_strSeparador.size() != 1 || c != p_strSeparador.at(0)) {
            strParte += c;
        } else if (booAgregarParte(p_Partes, strParte, booVacias, p_booUtilizarValorComoClave)) {
            strParte.clear();
        } else {
            booCorrecto = false;
        }
    }
    // The last part has no separator after it and must be added here. With a separator that never
    // matches, this stores the whole text as one part.
    if (!booAgregarParte(p_Partes, strParte, booVacias, p_booUtilizarValorComoClave)) booCorrecto = false;
    return booCorrecto;
}

// Stores one part, trimmed, with its own text as the key when asked. False means only that the
// collection refused the part.
bool General::booAgregarParte(Plataforma::Coleccion& p_Partes, const QString& p_strParte,
                              bool p_booAgregarPartesVacias, bool p_booUtilizarValorComoClave) {
    const QString strParte = Plataforma::Texto::Trim(p_strParte);
    // A skipped empty part counts as success; otherwise two separators in a row would make the
    // whole split report false.
    if (strParte.isEmpty() && !p_booAgregarPartesVacias) return true;
    if (p_Partes.booAgregar(Plataforma::Variante(strParte),
                            p_booUtilizarValorComoClave ? strParte : QString()))
        return true;
    // Appears once for each refused part, so one call of booDescomponerCadena can show several
    // messages. Code that must run without a user should avoid repeated values when they serve as
    // keys.
    Plataforma::MsgBox(QStringLiteral("Esta clave ya está asociada a un elemento de esta colección"),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Agregar Parte"));
    return false;
}

} // namespace ZJ05_ZERARUVI40
