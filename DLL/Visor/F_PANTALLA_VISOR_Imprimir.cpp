// The Print command of the viewer window: every record of the file as a columned listing in
// landscape, a header block before each run of records of one format.
#include "F_PANTALLA_VISOR.h"

#include "../GestorPresentaciones/BFG_FOR.h"
#include "BFG_IMP.h"
#include "BFG_STR.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "LectorLineas.h"
#include "Moneda.h"
#include "Texto.h"
#include "clsVisor.h"

#include <QHash>

#include <algorithm>

namespace ZJ05_VISOR {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::NumeroDecimal;
using Plataforma::Variante;

namespace {

const QString strCOMPONER = QStringLiteral("Componer Registro");
const QString strFORMATEO = QStringLiteral("Formateo Valor");
const QString strFILLER = QStringLiteral("FILLER");
const QString strOCULTO = QStringLiteral("OCULTO");
const QString strIMPORTE = QStringLiteral("IMPORTE");
// The viewer types, in the order in which a list of flags is searched for one.
const QStringList lstTIPOS_VISOR = {strIMPORTE,
                                    QStringLiteral("NUMERO"),
                                    QStringLiteral("CODIGO_DER"),
                                    QStringLiteral("CODIGO_IZQ"),
                                    QStringLiteral("NUMERO_CERO"),
                                    strFILLER,
                                    strOCULTO};
// Element positions of a field description.
constexpr int32_t lngLONGITUD = 5;
constexpr int32_t lngDESCRIPCION = 9;
// The highest element read from a field description, so a description with fewer than 13 elements
// is refused before its length, text or type is looked at.
constexpr int32_t lngTIPO_VISOR = 13;
// In levels, not characters: Imprimir writes two spaces for each level, so the widest indent is
// 120 spaces.
constexpr int32_t lngMAXIMA_SANGRIA = 60;

// The flags of a viewer type: its parts between commas, trimmed and in capitals, empty ones left out.
QStringList Banderas(const QString& strTipoVisor) {
    Coleccion partes;
    BFG_STR::DescomponerCadena(strTipoVisor, QStringLiteral(","), partes, 10, true, false);
    QStringList lst;
    for (const Variante& v : partes) {
        const QString s = T::UCase(T::Trim(v.strValor()));
        if (!s.isEmpty()) lst << s;
    }
    return lst;
}

// Either flag hides the field wherever it stands in the list. A hidden field has an empty cell in
// the header and in the record alike, so both lose the same width.
bool booOculto(const QStringList& banderas) {
    return banderas.contains(strFILLER) || banderas.contains(strOCULTO);
}

// The flag that shapes a value: the first one; when that is no viewer type, the first viewer type
// (in their order) that the list holds, so that a value is shaped as its width was reckoned.
QString strBanderaValor(const QStringList& banderas) {
    if (banderas.isEmpty()) return {};
    // For "X,NUMERO,IMPORTE" the first flag is no viewer type, so the search in the order of
    // lstTIPOS_VISOR gives IMPORTE, although NUMERO stands earlier in the text. With no viewer
    // type at all the first flag comes back, and strComponerRegistro then treats the value as
    // plain text.
    if (lstTIPOS_VISOR.contains(banderas.first())) return banderas.first();
    for (const QString& t : lstTIPOS_VISOR)
        if (banderas.contains(t)) return t;
    return banderas.first();
}

// The number a text begins with (Val's rules, read exactly); 0 when it begins with none.
NumeroDecimal Numero(const QString& strTexto) {
    NumeroDecimal n;
    if (!T::booLeerNumeroInicial(strTexto, n)) n = NumeroDecimal();
    return n;
}

// A number in plain decimal digits, "-" before a negative one: 12, -3.5, 0.25.
QString strEscribirNumero(const NumeroDecimal& n) {
    QString strDigitos = n.strDigitos;
    int64_t lngExp = n.lngExponente;
    // Each leading zero taken off lowers the exponent by one, which keeps the value: digits "0035"
    // with exponent 2 become "35" with exponent 0, still 0.35.
    while (strDigitos.startsWith(u'0')) {
        strDigitos.remove(0, 1);
        --lngExp;
    }
    // Digits that were all zeros end here, before the sign is looked at, so a negative zero is
    // written "0".
    if (strDigitos.isEmpty()) return QStringLiteral("0");
    // Digits 0.d1d2... x 10^lngExp: more zeros than a field can hold are no number of the file.
    lngExp = std::clamp<int64_t>(lngExp, -64, 64);
    QString strEntero;
    QString strDecimal;
    // Three places for the decimal point: digits 5 with exponent -2 give 0.005, digits 12 with
    // exponent 4 give 1200, and digits 1234 with exponent 2 are split into 12 and 34.
    if (lngExp <= 0) {
        strEntero = QStringLiteral("0");
        strDecimal = QString(static_cast<qsizetype>(-lngExp), u'0') + strDigitos;
    } else if (lngExp >= strDigitos.size()) {
        strEntero = strDigitos + QString(static_cast<qsizetype>(lngExp - strDigitos.size()), u'0');
    } else {
        strEntero = strDigitos.left(static_cast<qsizetype>(lngExp));
        strDecimal = strDigitos.mid(static_cast<qsizetype>(lngExp));
    }
    // Zeros at the end of the decimals go, and the point goes with them when none are left: 12.50
    // is written 12.5 and 12.00 is written 12.
    while (strDecimal.endsWith(u'0'))
        strDecimal.chop(1);
    return (n.booNegativo ? QStringLiteral("-") : QString()) + strEntero +
           (strDecimal.isEmpty() ? QString() : u'.' + strDecimal);
}

// One listing line on the printer; a line wider than the page goes on in the next lines, under
// its indent, so that nothing of it is lost.
void ImprimirLinea(BFG_IMP::clsImpresora& imp, bool booNegrita, const QString& strTexto, int32_t lngTamaño,
                   int32_t lngSangria) {
    // The padding of the last columns is dropped before the width is measured; otherwise a record
    // whose text fits could still spill blanks onto a line of its own.
    QString s = strTexto;
    while (s.endsWith(u' '))
        s.chop(1);
    const int32_t lngAncho = imp.lngCaracteresLinea(lngTamaño);
    // A width of zero or less also prints the text in one piece: the loop below would have a step
    // that does not advance and would not end.
    if (lngAncho <= 0 || s.size() <= lngAncho) {
        BFG_IMP::ImprimirCadena(imp, booNegrita, s, lngTamaño);
        return;
    }
    BFG_IMP::ImprimirCadena(imp, booNegrita, s.left(lngAncho), lngTamaño);
    // An indent that would leave no room on the line is given up.
    const int32_t lngSangriaSeguir = lngSangria < lngAncho / 2 ? lngSangria : 0;
    const int32_t lngResto = lngAncho - lngSangriaSeguir;
    // The first piece already carries the indent within its text, so only the following ones get
    // it added. With 100 characters to the line, an indent of 10 and a text of 250, the pieces
    // hold 100, 90 and 60 characters of the text.
    for (qsizetype p = lngAncho; p < s.size(); p += lngResto)
        BFG_IMP::ImprimirCadena(imp, booNegrita, T::Space(lngSangriaSeguir) + s.mid(p, lngResto), lngTamaño);
}

} // namespace

// The format's own text, read as a number, is its level; a text that gives no number counts as
// level 0, and the result is kept between 0 and lngMAXIMA_SANGRIA. The unknown format is tested
// first because it has a fixed level of 2.
int32_t F_PANTALLA_VISOR::lngSangria(const QString& strFormato) const {
    if (strFormato == m_objVisor->strFormatoDesconocido()) return 2;
    int32_t lngNivel = 0;
    if (!T::booValLong(strFormato, lngNivel)) lngNivel = 0;
    return std::clamp<int32_t>(lngNivel, 0, lngMAXIMA_SANGRIA);
}

QString F_PANTALLA_VISOR::strFormateoValor(const Coleccion& p_Descripciones, int32_t p_lngIndice) const {
    const Variante* pCampo = p_Descripciones.pItem(p_lngIndice);
    const std::shared_ptr<Coleccion> campo = pCampo != nullptr ? pCampo->colValor() : nullptr;
    // One test covers an index without a field, an element that is no collection and a description
    // that is too short. After the box the result is empty, just as for a hidden field, so a
    // caller cannot tell the two apart by the text.
    if (!campo || campo->Count() < lngTIPO_VISOR) {
        Aviso(QStringLiteral("El formato no describe el campo %1.").arg(p_lngIndice),
              QStringLiteral("Formatuak ez du %1. eremua deskribatzen.").arg(p_lngIndice), strFORMATEO);
        return {};
    }
    const QString strTipoVisor = campo->Item(lngTIPO_VISOR).strValor();
    const QStringList banderas = Banderas(strTipoVisor);
    if (booOculto(banderas)) return {};
    const int32_t lngAncho = lngLongitudCampo(strTipoVisor, campo->Item(lngLONGITUD).lngCLng(0));
    // The last flag decides the side, and it need only contain IMPORTE. Every other heading stands
    // on the left of its column.
    const bool booDerecha = !banderas.isEmpty() && banderas.last().contains(strIMPORTE);
    return BFG_STR::strJustificar(
        T::Trim(campo->Item(lngDESCRIPCION).strValor()), BFG_STR::intJUSTIFICAR_TEXTO,
        booDerecha ? BFG_STR::intALINEAR_DERECHA : BFG_STR::intALINEAR_IZQUIERDA, lngAncho);
}

QString F_PANTALLA_VISOR::strComponerRegistro(const Coleccion& p_Valores,
                                              const Coleccion& p_Descripciones) const {
    // Empty values are the only sign that the header is wanted, so a record must be passed with
    // its values filled in. Values and descriptions run in parallel: value i is shaped by
    // description i.
    const bool booCabecera = p_Valores.Count() == 0;
    QString strLinea;
    for (int32_t i = 1; i <= p_Descripciones.Count(); ++i) {
        const std::shared_ptr<Coleccion> campo = p_Descripciones.Item(i).colValor();
        if (!campo || campo->Count() < lngTIPO_VISOR) {
            Aviso(QStringLiteral("El formato no describe el campo %1.").arg(i),
                  QStringLiteral("Formatuak ez du %1. eremua deskribatzen.").arg(i), strCOMPONER);
            // A fault in one field gives up the whole line, including the cells already composed.
            return {};
        }
        const QString strTipoVisor = campo->Item(lngTIPO_VISOR).strValor();
        // The width comes from the same call as in strFormateoValor, which is what puts each value
        // under its heading.
        const int32_t lngAncho = lngLongitudCampo(strTipoVisor, campo->Item(lngLONGITUD).lngCLng(0));
        QString strCelda;
        if (booCabecera) {
            strCelda = strFormateoValor(p_Descripciones, i);
        } else {
            const std::shared_ptr<Coleccion> valor = p_Valores.Item(i).colValor();
            if (!valor || valor->Count() < 2) {
                Aviso(QStringLiteral("El registro no tiene el campo %1 de su formato.").arg(i),
                      QStringLiteral("Erregistroak ez du bere formatuaren %1. eremua.").arg(i), strCOMPONER);
                return {};
            }
            const QString strValor = valor->Item(2).strValor();
            const QStringList banderas = Banderas(strTipoVisor);
            // Hidden wherever the flag stands, as in the header: the columns stay in line.
            const QString strBandera = booOculto(banderas) ? strOCULTO : strBanderaValor(banderas);
            if (strBandera == strIMPORTE) {
                NumeroDecimal n = Numero(strValor);
                // The file holds the amount without a decimal point, so lowering the exponent by
                // two divides it by 100 without rounding: 12345 becomes 123.45.
                n.lngExponente -= 2; // whole cents
                Plataforma::Moneda cur;
                if (!n.booAMoneda(cur)) {
                    Aviso(
                        QStringLiteral("El importe '%1' no cabe en una cantidad.").arg(T::Trim(strValor)),
                        QStringLiteral("'%1' zenbatekoa ez da kopuru batean sartzen.").arg(T::Trim(strValor)),
                        strCOMPONER);
                    return {};
                }
                strCelda = BFG_STR::strJustificar(
                    ZJ05_GESPRE::BFG_FOR::strCurrencyVAL_PAN(cur, QStringLiteral("E")),
                    BFG_STR::intJUSTIFICAR_TEXTO, BFG_STR::intALINEAR_DERECHA, lngAncho);
            } else if (strBandera == QLatin1String("CODIGO_IZQ") ||
                       strBandera == QLatin1String("CODIGO_DER")) {
                strCelda = BFG_STR::strJustificar(
                    strEscribirNumero(Numero(strValor)), BFG_STR::intJUSTIFICAR_NUMERICO,
                    strBandera == QLatin1String("CODIGO_IZQ") ? BFG_STR::intALINEAR_IZQUIERDA
                                                              : BFG_STR::intALINEAR_DERECHA,
                    lngAncho);
            } else if (strBandera == QLatin1String("NUMERO") || strBandera == QLatin1String("NUMERO_CERO")) {
                const NumeroDecimal n = Numero(strValor);
                // This is the only difference between the two types: a zero is left blank for
                // NUMERO and printed as 0 for NUMERO_CERO. A text that begins with no number
                // counts as zero here too.
                const QString strNumero =
                    n.booEsCero() && strBandera == QLatin1String("NUMERO") ? QString() : strEscribirNumero(n);
                strCelda = BFG_STR::strJustificar(strNumero, BFG_STR::intJUSTIFICAR_TEXTO,
                                                  BFG_STR::intALINEAR_DERECHA, lngAncho);
            } else if (strBandera == strFILLER || strBandera == strOCULTO) {
                strCelda.clear();
            } else {
                strCelda = BFG_STR::strJustificar(strValor, BFG_STR::intJUSTIFICAR_TEXTO,
                                                  BFG_STR::intALINEAR_IZQUIERDA, lngAncho);
            }
        }
        // The separating space is added after hidden fields as well, in the header and in the
        // records, so the columns to their right keep their places.
        strLinea += strCelda + u' ';
    }
    return strLinea;
}

// Reads the file again from its start, independently of what the tree shows. Each line passes
// through booRegistroDeLinea for its record and format, booFTO_CamposValoresCOL for its values and
// strComponerRegistro for its text, and ImprimirLinea puts it on paper. The reader is opened
// before the printer, so a file that cannot be opened starts no print job.
void F_PANTALLA_VISOR::Imprimir() {
    const QString strTitulo = QStringLiteral("Click Boton");
    const ZJ05_GESPRE::B_Ventanas::RelojDeArena reloj;
    LectorLineas lector;
    QString strError;
    if (!lector.booAbrir(strFicheroLectura(), strError, m_objVisor->strIdioma())) {
        Plataforma::MsgBox(strError, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, strTitulo);
        return;
    }
    const QString strCarpetaPDF = Plataforma::strCarpetaPrograma() + QStringLiteral("/PDF");
    // Where the listing's file went is told once it is printed; a failed print says why instead.
    BFG_IMP::AvisoPDF aviso(strCarpetaPDF, false, m_objVisor->strIdioma());
    BFG_IMP::clsImpresora imp;
    if (!imp.booComenzar(windowTitle(), true, strCarpetaPDF, strError)) {
        Aviso(QStringLiteral("No se ha podido imprimir el listado. ") + strError,
              QStringLiteral("Ezin izan da zerrenda inprimatu. ") + strError, strTitulo);
        return;
    }
    ZJ05_VOZIDO::clsProcesadorFicheros& formatos = m_objVisor->VozIdoheros();
    int32_t lngTamaño = m_objVisor->lngTamaño();
    // Each format's descriptions once: the records of a file alternate between a few formats.
    QHash<QString, Coleccion> descripciones;
    QString strAnterior;
    QString strSangria;
    QByteArray bytLinea;
    qint64 lngPosicion = 0;
    while (lector.booSiguiente(bytLinea, lngPosicion)) {
        QString strLinea, strFormato;
        if (!booRegistroDeLinea(bytLinea, lngPosicion, strLinea, strFormato,
                                QStringLiteral("el listado termina en el registro anterior."),
                                QStringLiteral("zerrenda aurreko erregistroan amaitzen da.")))
            break;
        // A skipped line leaves strAnterior alone, so it does not split a run of records or cause
        // a second header.
        if (strFormato.isEmpty()) continue;
        auto it = descripciones.find(strFormato);
        if (it == descripciones.end()) {
            Coleccion datos;
            formatos.ObtenerDatosFormato(strFormato, datos);
            it = descripciones.insert(strFormato, datos);
        }
        // The reference stays good for the rest of this turn, because the next insertion into the
        // hash can only come in a later one.
        const Coleccion& datos = it.value();
        // The header belongs to a run, not to a format: records of formats A, A, B, A print three
        // headers, while the descriptions are fetched only twice.
        if (strFormato != strAnterior) {
            strAnterior = strFormato;
            strSangria = T::Space(2 * lngSangria(strFormato));
            int32_t lngSiete = 7;
            BFG_IMP::ImprimirCadena(imp, true, QString(), lngSiete);
            const QString strCabecera = strSangria + strComponerRegistro(Coleccion(), datos);
            ImprimirLinea(imp, true, strCabecera, lngTamaño, strSangria.size());
            // The rule is as long as the heading without its outer blanks and starts at the same
            // indent: a heading of 30 characters at indent 4 gets 4 spaces and 30 dashes.
            ImprimirLinea(imp, true, strSangria + T::String(T::Trim(strCabecera).size(), u'-'), lngTamaño,
                          strSangria.size());
        }
        Coleccion valores;
        if (!formatos.booFTO_CamposValoresCOL(strLinea, valores, strFormato)) break;
        // A record that could not be composed comes back empty, so it leaves a blank line in the
        // listing and the reading goes on.
        ImprimirLinea(imp, false, strSangria + strComponerRegistro(valores, datos), lngTamaño,
                      strSangria.size());
    }
    // booSiguiente ends the loop in the same way at the end of the file and after a read fault;
    // only this question tells them apart.
    if (lector.booError())
        Aviso(QStringLiteral("Error al leer el fichero; el listado termina en el último registro leído."),
              QStringLiteral(
                  "Errorea fitxategia irakurtzean; zerrenda irakurritako azken erregistroan amaitzen da."),
              strTitulo);
    lector.Cerrar();
    // Reached however the loop ended. booBien speaks of the print job alone, so a listing cut
    // short by a bad line can still count as printed.
    const bool booBien = imp.booTerminar(strError);
    if (!booBien)
        Aviso(QStringLiteral("No se ha podido imprimir el listado. ") + strError,
              QStringLiteral("Ezin izan da zerrenda inprimatu. ") + strError, strTitulo);
    aviso.Avisar(booBien);
}

} // namespace ZJ05_VISOR
