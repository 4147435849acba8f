/*
 * Pads, cuts, replaces and splits texts, rounds numbers, empties collections and reaches files and
 * INI entries through the Plataforma layer. Nothing is kept between calls, so the functions can be
 * called in any order. The two number aligners share strAlinNumero and differ only in the side
 * they pass. Functions that take a file path convert it with strRutaNativa before using it.
 * Failures travel back as ordinary results (0, an empty text, the unchanged input), so a caller
 * that must tell them from real values has to check its arguments first.
 */
#include "FuncionesBasicas.h"

#include "Carpetas.h"
#include "CodePage.h"
#include "Ini.h"
#include "Sistema.h"
#include "Texto.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace ZJ05_ZERARUVI40::FuncionesBasicas {

namespace Texto = Plataforma::Texto;

namespace {

// The side that is filled and also the side that is cut: Izquierda pads in front and drops the
// leading digits of a long number, which leaves the number aligned to the right.
enum class Lado { Izquierda, Derecha };

// With Izquierda and fill "0", "-12" in width 5 sets the sign apart, pads "12" to 4 characters and
// gives "-0012"; "-12345" in width 3 keeps the last two digits and gives "-45".
QString strAlinNumero(const QString& p_strNumero, int16_t p_intLong, const QString& p_strCarRelleno,
                      Lado relleno) {
    QString strSigno;
    QString strDigitos = p_strNumero;
    int intAncho = p_intLong;
    // The emptiness test must come first, because at(0) needs a character to read.
    if (!p_strNumero.isEmpty() && (p_strNumero.at(0) == u'+' || p_strNumero.at(0) == u'-')) {
        strSigno = p_strNumero.left(1);
        strDigitos = p_strNumero.mid(1);
        intAncho = p_intLong - 1;
    }
    const int intLong = int(strDigitos.size());
    if (intLong < intAncho) {
        // Without a fill character the padding step fails and the digits stay as they are.
        if (!p_strCarRelleno.isEmpty()) {
            const QString strRelleno(intAncho - intLong, p_strCarRelleno.at(0));
            strDigitos = relleno == Lado::Izquierda ? strRelleno + strDigitos : strDigitos + strRelleno;
        }
    } else if (intAncho >= 0) {
        // A negative width cannot cut: the digits stay as they are.
        strDigitos = relleno == Lado::Izquierda ? strDigitos.right(intAncho) : strDigitos.left(intAncho);
    }
    return strSigno + strDigitos;
}

// Halves to the even integer, as the platform's rounding of a division result.
int intRedondearPar(double x) {
    // nearbyint follows the current floating-point rounding mode; halves go to even under the
    // default one, so 1.5 and 2.5 both give 2.
    return int(std::nearbyint(x));
}

} // namespace

// ---- Texts --------------------------------------------------------------------------------

bool booStrVacio(const QString& p_strString) {
    return Texto::Trim(p_strString).isEmpty();
}

// Aligned to the right means filled on the left, hence the opposite side in the call.
QString strAlinNumeroDer(const QString& p_strNumero, int16_t p_intLong, const QString& p_strCarRelleno) {
    return strAlinNumero(p_strNumero, p_intLong, p_strCarRelleno, Lado::Izquierda);
}

QString strAlinNumeroIzq(const QString& p_strNumero, int16_t p_intLong, const QString& p_strCarRelleno) {
    return strAlinNumero(p_strNumero, p_intLong, p_strCarRelleno, Lado::Derecha);
}

QString strAlinCadenaIzq(const QString& p_strCadena, int16_t p_longitud, const QString& p_strCarRelleno) {
    const int L = int(p_strCadena.size());
    const int W = p_longitud;
    if (W < 0) return p_strCadena;
    if (L < W)
        return p_strCarRelleno.isEmpty() ? p_strCadena : p_strCadena + QString(W - L, p_strCarRelleno.at(0));
    return p_strCadena.left(W);
}

// A sign is ordinary text here, unlike in strAlinNumero: "-5" in width 4 with fill "0" gives
// "00-5", not "-005".
QString strAlinCadenaDer(const QString& p_strCadena, int16_t p_longitud, const QString& p_strCarRelleno) {
    const int L = int(p_strCadena.size());
    const int W = p_longitud;
    if (W < 0) return p_strCadena;
    if (L < W)
        return p_strCarRelleno.isEmpty() ? p_strCadena : QString(W - L, p_strCarRelleno.at(0)) + p_strCadena;
    return p_strCadena.right(W);
}

QString strAlinCadenaCen(const QString& p_strCadena, int16_t p_longitud, const QString& p_strCarRelleno) {
    const int L = int(p_strCadena.size());
    const int W = p_longitud;
    if (W < 0) return p_strCadena;
    if (L < W) {
        if (p_strCarRelleno.isEmpty()) return p_strCadena;
        const QChar c = p_strCarRelleno.at(0);
        // R is the fill on the right and the left takes the remainder, so both add up to W - L.
        // Three fill characters give R = 2 and one on the left (1.5 rounds to 2); five give R = 2
        // and three on the left (2.5 rounds to 2).
        const int R = intRedondearPar((W - L) / 2.0);
        return QString(W - L - R, c) + p_strCadena + QString(R, c);
    }
    return p_strCadena.left(W);
}

// Walks p_strDonde once from left to right. Text in front of a replacement is final and is not
// searched again: removing every "ab" from "aabb" gives "ab", although the two remaining letters
// now form a match.
QString strSustituirString(const QString& p_strDonde, const QString& p_strOrigen, const QString& p_strDestino,
                           bool p_booCaseSensitive, int16_t p_intVeces) {
    if (p_strDonde.isEmpty()) return QString();
    // An empty origin would match at each position without moving the search forward, and a
    // negative count would then never end.
    if (p_strOrigen.isEmpty() || p_intVeces == 0) return p_strDonde;
    const Qt::CaseSensitivity cs = p_booCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype m = p_strOrigen.size();
    // Each search starts where the last replacement began, so the inserted text is searched
    // again: "a    b" with two blanks made one becomes "a b". An inserted text that holds the
    // origin would be found for ever; then the search goes on after it instead.
    const bool booReexaminar = !p_strDestino.contains(p_strOrigen, cs);
    // Already final: strResultado. Still to search: strPendiente (the tail of inserted text, shorter
    // than the origin, where a match could begin) followed by p_strDonde from lngDesde. A match
    // cannot lie inside the inserted text alone, so only its last m - 1 characters stay pending:
    // the work is linear in the text.
    QString strResultado;
    QString strPendiente;
    qsizetype lngDesde = 0;
    const auto Insertar = [&](const QString& strInicio) {
        strResultado += strInicio;
        if (!booReexaminar) {
            strResultado += p_strDestino;
            strPendiente.clear();
            return;
        }
        // With an origin of 3 characters and an inserted text of 5, the first 3 become final and
        // the last 2 stay pending. An inserted text of m - 1 characters or fewer stays pending
        // whole.
        const qsizetype lngFijo = qMax<qsizetype>(0, p_strDestino.size() - (m - 1));
        strResultado += QStringView(p_strDestino).left(lngFijo);
        strPendiente = p_strDestino.mid(lngFijo);
    };
    const auto Iguales = [cs](QStringView a, QStringView b) { return a.compare(b, cs) == 0; };
    int intVeces = p_intVeces;
    while (intVeces != 0) {
        // A match that begins in the pending text and ends in the rest of p_strDonde.
        qsizetype j = 0;
        // The pending text is tried first, since a match that begins there lies before one found
        // in the rest. The rising j makes the earliest start win. Pending text has at most m - 1
        // characters, so lngEnResto is at least 1 and each match consumes something from
        // p_strDonde.
        for (; j < strPendiente.size(); ++j) {
            const qsizetype lngEnPendiente = strPendiente.size() - j;
            const qsizetype lngEnResto = m - lngEnPendiente;
            if (lngDesde + lngEnResto > p_strDonde.size()) continue;
            const QStringView origen(p_strOrigen);
            if (Iguales(QStringView(strPendiente).mid(j), origen.left(lngEnPendiente)) &&
                Iguales(QStringView(p_strDonde).mid(lngDesde, lngEnResto), origen.mid(lngEnPendiente)))
                break;
        }
        if (j < strPendiente.size()) {
            const qsizetype lngEnResto = m - (strPendiente.size() - j);
            // Taken as a copy before Insertar runs, because Insertar overwrites strPendiente.
            const QString strInicio = strPendiente.left(j);
            lngDesde += lngEnResto;
            Insertar(strInicio);
        } else {
            const qsizetype k = p_strDonde.indexOf(p_strOrigen, lngDesde, cs);
            if (k < 0) break;
            // No match used the pending text, so it becomes final together with the untouched
            // stretch up to k.
            const QString strInicio = strPendiente + p_strDonde.mid(lngDesde, k - lngDesde);
            lngDesde = k + m;
            Insertar(strInicio);
        }
        // A negative count is never lowered; the loop then ends only when indexOf finds nothing
        // more.
        if (intVeces > 0) --intVeces;
    }
    // Both ways out of the loop can leave pending text. It belongs before the unsearched tail, and
    // leaving it out would lose inserted characters.
    strResultado += strPendiente;
    strResultado += QStringView(p_strDonde).mid(lngDesde);
    return strResultado;
}

// "a;b;" with ";" gives "a" and "b" and returns 2; ";a" gives an empty part and "a", also 2.
int32_t intTrocear(const QString& p_strLinea, const QString& p_strSeparador, QStringList& p_strDestino) {
    // Set before the early exits, so that index 0 exists even when the result is 0.
    p_strDestino = QStringList{QString()};
    if (p_strLinea.isEmpty()) return 0;
    if (p_strSeparador.isEmpty()) {
        // No separator can be found in the line: it is one part.
        p_strDestino[0] = p_strLinea;
        return 1;
    }
    p_strDestino.clear();
    qsizetype lngPos = 0;
    const qsizetype lngLong = p_strLinea.size();
    // A separator at the very end puts lngPos at lngLong, which ends the loop before an empty last
    // part could be added.
    while (lngPos < lngLong) {
        const qsizetype k = p_strLinea.indexOf(p_strSeparador, lngPos, Qt::CaseSensitive);
        if (k < 0) {
            p_strDestino.append(p_strLinea.mid(lngPos));
            break;
        }
        p_strDestino.append(p_strLinea.mid(lngPos, k - lngPos));
        lngPos = k + p_strSeparador.size();
    }
    return int32_t(p_strDestino.size());
}

QString strOEM_ANSI(const QString& p_strOEM) {
    return Plataforma::strOemAAnsi(p_strOEM);
}

QString strANSI_OEM(const QString& p_strANSI) {
    return Plataforma::strAnsiAOem(p_strANSI);
}

// ---- Numbers ------------------------------------------------------------------------------

double dblMax(double p_dblNumero1, double p_dblNumero2) {
    // A comparison with NaN is false, so a NaN in either argument makes the second one the result;
    // dblMin behaves alike.
    return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMin(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 <= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

// Scales by 10^d, takes the floor, adds 1 when the remainder is at least 0.5 and scales back. For
// 1234 and d = -2, P is 0.01, H about 12.34 and F 12, which gives 1200.
double dblRound(double p_dblNumero, int16_t p_intDecimales) {
    if (!std::isfinite(p_dblNumero)) return 0;
    // Whole numbers need no work when d is 0 or more, which also spares large ones the overflow of
    // the product. A negative d must go on, as it changes whole numbers too.
    if (p_intDecimales >= 0 && std::trunc(p_dblNumero) == p_dblNumero) return p_dblNumero;
    const double P = p_intDecimales == 0 ? 1.0 : std::pow(10.0, p_intDecimales);
    const double H = p_dblNumero * P;
    // A large d makes P infinite and a very negative one makes it 0, which would then be the
    // divisor.
    if (!std::isfinite(P) || P == 0 || !std::isfinite(H)) return 0;
    double F = std::floor(H);
    if (H - F >= 0.5) F += 1;
    const double dblResultado = F / P;
    return std::isfinite(dblResultado) ? dblResultado : 0;
}

double dblTruncar(double p_dblNumero, int16_t p_intDecimales) {
    if (!std::isfinite(p_dblNumero) || std::trunc(p_dblNumero) == p_dblNumero) return p_dblNumero;
    const double P = std::pow(10.0, p_intDecimales);
    const double H = p_dblNumero * P;
    // Here a failed scaling gives back the input, whereas dblRound gives 0.
    if (!std::isfinite(P) || P == 0 || !std::isfinite(H)) return p_dblNumero;
    const double dblResultado = std::floor(H) / P;
    return std::isfinite(dblResultado) ? dblResultado : p_dblNumero;
}

// Amounts carry four decimals, and each step that can fail is tested. For 2.25 and d = 1: P is 10,
// G 22.5, H 22 and the remainder 0.5, so H becomes 23 and the result 2.3.
Moneda curRound(Moneda p_curNumero, int16_t p_intDecimales) {
    if (p_intDecimales >= 0 && p_curNumero.lngParteDecimal() == 0) return p_curNumero;
    // P = 10^d as an amount: 10^-5 and below round to 0 and the final division fails.
    Moneda curP;
    if (!Moneda::booDesdeDouble(std::pow(10.0, p_intDecimales), curP)) return Moneda();
    if (curP.booEsCero()) return Moneda();
    Moneda curG;
    if (!p_curNumero.booMultiplicar(curP, curG)) return Moneda();
    // Floor of G: whole units towards minus infinity.
    Moneda curH = Moneda::DesdeDiezmilesimas((curG.lngDiezmilesimas() / Moneda::ESCALA) * Moneda::ESCALA);
    // The integer division cuts towards zero, so a negative G with decimals lands above its floor:
    // -22.5 gives -22, lowered here to -23. The remainder is then 0.5, which raises H to -22
    // again, and -2.25 ends as -2.2.
    if (curH > curG) {
        if (!curH.booRestar(Moneda::DesdeEntero(1), curH)) return Moneda();
    }
    Moneda curResto;
    if (!curG.booRestar(curH, curResto)) return Moneda();
    if (curResto >= Moneda::DesdeDiezmilesimas(Moneda::ESCALA / 2)) {
        if (!curH.booSumar(Moneda::DesdeEntero(1), curH)) return Moneda();
    }
    // The last division is done in double, as the system did, and brought back to an amount.
    Moneda curResultado;
    if (!Moneda::booDesdeDouble(curH.dblAproximado() / curP.dblAproximado(), curResultado)) return Moneda();
    return curResultado;
}

// ---- Collections --------------------------------------------------------------------------

int32_t lngClearColeccion(Coleccion* p_col) {
    if (p_col == nullptr) return 0;
    // Counted before emptying, since afterwards the number would be lost.
    const int32_t N = p_col->Count();
    p_col->Vaciar();
    return N;
}

int32_t lngClearColeccion(const std::shared_ptr<Coleccion>& p_col) {
    return lngClearColeccion(p_col.get());
}

// Other holders of the same collection keep a valid but emptied object; only the caller's pointer
// becomes null.
int32_t lngBorrarColeccion(std::shared_ptr<Coleccion>& p_col) {
    const int32_t N = lngClearColeccion(p_col.get());
    p_col.reset();
    return N;
}

// ---- Files, folders, INI files, computer --------------------------------------------------

void Parar(int32_t p_lngMilliseconds) {
    // The test also protects the conversion: -1 as a quint32 would be a wait of more than 49 days.
    if (p_lngMilliseconds > 0) Plataforma::Sleep(quint32(p_lngMilliseconds));
}

QString strGetTempPath() {
    return Plataforma::strCarpetaTemporal();
}

Variante strGetShortFileName(const QString& p_strFileName) {
    if (booStrVacio(p_strFileName)) return Variante();
    const QString strCorta = Plataforma::strRutaCorta(Plataforma::strRutaNativa(p_strFileName));
    // An empty answer from strRutaCorta falls back to the caller's own spelling, not to the native
    // form.
    return Variante(strCorta.isEmpty() ? p_strFileName : strCorta);
}

QString strAddBS(const QString& p_strPath) {
    QString strRuta = Plataforma::strRutaNativa(Texto::Trim(p_strPath));
    if (!strRuta.endsWith(u'/')) strRuta += u'/';
    return strRuta;
}

bool booExisteFile(const QString& p_strFile) {
    if (booStrVacio(p_strFile)) return false;
    const QFileInfo fi(Plataforma::strRutaNativa(p_strFile));
    // exists() follows a symbolic link, so a link whose target is gone counts as existing only
    // through isSymLink().
    return fi.exists() || fi.isSymLink();
}

int16_t INI_intLeerSeccion(const QString& p_strFichero, const QString& p_strSeccion,
                           QStringList& p_strEntradas) {
    QStringList lstClaves = Plataforma::lstClavesIni(Plataforma::strRutaNativa(p_strFichero), p_strSeccion);
    // Cut before the count is narrowed to int16_t, so that the returned number and the size of the
    // list agree; 32767 entries at most.
    if (lstClaves.size() > std::numeric_limits<int16_t>::max())
        lstClaves.resize(std::numeric_limits<int16_t>::max());
    if (lstClaves.isEmpty()) {
        p_strEntradas = QStringList{QString()};
        return 0;
    }
    p_strEntradas = lstClaves;
    return int16_t(lstClaves.size());
}

QString INI_strLeerString(const QString& p_strFichero, const QString& p_strSeccion,
                          const QString& p_strEntrada, const QString& p_strDefecto) {
    // The value whole: a value cut at a fixed buffer would be another value.
    return Plataforma::strLeerIni(Plataforma::strRutaNativa(p_strFichero), p_strSeccion, p_strEntrada,
                                  p_strDefecto);
}

int16_t intEscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strEntrada,
                       const QString& p_strValor) {
    const QString strFichero = Plataforma::strRutaNativa(p_strFichero);
    if (booStrVacio(strFichero)) return 0;
    bool booCorrecto = false;
    if (p_strEntrada.isNull()) return 0; // never a whole section by a key left unset
    // isNull, not isEmpty: "" is a value to be written, and only QString() removes the key.
    if (p_strValor.isNull())
        booCorrecto = Plataforma::booBorrarClaveIni(strFichero, p_strSeccion, p_strEntrada);
    else
        booCorrecto = Plataforma::booEscribirIni(strFichero, p_strSeccion, p_strEntrada, p_strValor);
    return booCorrecto ? 1 : 0;
}

QString strGetWindowsDirectory() {
    return Plataforma::strCarpetaWindows();
}

QString strGetSystemDirectory() {
    return Plataforma::strCarpetaSistema();
}

QString strGetComputerName() {
    return Plataforma::strNombreEquipo();
}

} // namespace ZJ05_ZERARUVI40::FuncionesBasicas
