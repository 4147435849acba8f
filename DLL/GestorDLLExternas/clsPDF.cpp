/*
 * Turns a data file into numbered PDF417 pictures, and separates and checks the control record in
 * front of such data. A run needs m_booIniciado, which assigning a source path sets. booGenerar
 * then reads the settings, and booGenerarInterno builds the record, compresses it together with
 * the data, prepares the encoder and has booCodificar write one temporary bitmap per block. The
 * paths stay in m_colBloques; Borrar, called for a new source and on destruction after a
 * successful run, deletes the files if m_booBorrarBMPsCreados allows it. booExtraerRC takes the
 * opposite way and checks the record by building it again.
 */
#include "clsPDF.h"

#include "BFG_FIC_DLLExt.h"
#include "BFG_STR_DLLExt.h"
#include "Carpetas.h"
#include "CodificadorPDF417.h"
#include "Dialogos.h"
#include "FicheroEntero.h"
#include "FicherosDLLExt.h"
#include "Ini.h"
#include "Texto.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <exception>

namespace {

namespace T = Plataforma::Texto;

// The lengths of both marks are part of the record's layout: booExtraerRC looks for the type at
// position 9 and for the closing mark at 97.
const QString strMARCA_INICIO = QStringLiteral("QVSDORVEL");
const QString strMARCA_FIN = QStringLiteral("QVS");
constexpr int intLONGITUD_RC = 100;
constexpr qint16 intERROR_FILAS = 20;
constexpr qint16 intERROR_CORRECCION = 30;
constexpr qint16 intERROR_EJECUCION = 200;
constexpr int intPORCENTAJE_CORRECCION = 10;
// Block pictures carry 200 dots an inch: a module of two pixels prints 0.254 mm wide and the
// largest block (690 x 356 pixels) fits one of the eight cells of a barcode page.
constexpr int intPUNTOS_METRO_BLOQUE = 7874;

void Mensaje(const QString& strTexto, const QString& strTitulo = QString()) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

// The settings file read once for all the keys of a run; its name found without regard to case
// when it does not exist as written, as every reading of it does.
Plataforma::DocumentoIni docAjustes(const QString& strFicheroIni) {
    Plataforma::DocumentoIni doc;
    doc.booCargar(Plataforma::strFicheroReal(strFicheroIni));
    return doc;
}

// The value is upper-cased because callers compare it with upper-case literals: "s" turns an
// option on just as "S" does.
QString strAjuste(const Plataforma::DocumentoIni& doc, const QString& strClave, const QString& strDefecto) {
    return T::Trim(doc.strLeer(QStringLiteral("PDF"), strClave, strDefecto)).toUpper();
}

// "###,###,###,##0": digit groups of three, the way the log has always shown sizes.
QString strTamano(qint64 lngValor) {
    // The sign is set aside first, so that it does not count as a digit when the groups are
    // formed.
    const bool booNegativo = lngValor < 0;
    QString strDigitos = QString::number(booNegativo ? -lngValor : lngValor);
    // Works from the right so that the positions still to come stay valid: 1234567 gets a point at
    // 4, then at 1, and reads 1.234.567.
    for (qsizetype i = strDigitos.size() - 3; i > 0; i -= 3)
        strDigitos.insert(i, u'.');
    return booNegativo ? u'-' + strDigitos : strDigitos;
}

// A missing file measures 0. Each call asks the file system afresh, so a file that has just been
// written gives its present size.
qint64 lngTamano(const QString& strRuta) {
    return QFileInfo(strRuta).size();
}

// Where the compressed data go: kept in memory up to what the blocks could ever hold (beyond
// that the data are refused unread, so only their size is counted).
class clsComprimido : public QIODevice {
public:
    // Opens itself, so it can be handed to the compressor directly; lngTope is the number of bytes
    // it keeps.
    explicit clsComprimido(qint64 lngTope) : m_lngTope(lngTope) { open(QIODevice::WriteOnly); }
    const QByteArray& bytDatos() const { return m_bytDatos; }
    qint64 lngTotal() const { return m_lngTotal; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Reports the whole length as written even when it keeps less, so the compressor carries on
    // and the total stays true. With a limit of 100 and 90 bytes held, a write of 30 keeps 10 and
    // brings the total to 120. The kept bytes are complete only while their size equals the total.
    qint64 writeData(const char* pDatos, qint64 lngLongitud) override {
        const qint64 n = std::min(lngLongitud, m_lngTope - m_bytDatos.size());
        if (n > 0) m_bytDatos.append(pDatos, n);
        m_lngTotal += lngLongitud;
        return lngLongitud;
    }

private:
    qint64 m_lngTope;
    qint64 m_lngTotal = 0;
    QByteArray m_bytDatos;
};

} // namespace

clsPDF::clsPDF() : m_colBloques(1), m_colTiposRC{QStringLiteral("A0"), QStringLiteral("A1")} {}

clsPDF::~clsPDF() {
    // Only a successful run has pictures left to remove here: booCodificar removes those of a
    // failed one itself.
    if (m_booGenerado) Borrar();
}

// ---- State -----------------------------------------------------------------------------

void clsPDF::setStrNF_Origen(const QString& strValor) {
    try {
        m_strNF_Origen = T::Trim(strValor);
        // An empty path is stored but leaves the pictures and the state of the previous run alone;
        // any other path discards them before the object becomes ready again.
        if (m_strNF_Origen.isEmpty()) return;
        Borrar();
        setBooIniciado(true);
    } catch (const std::exception& e) {
        Mensaje(QString::fromLocal8Bit(e.what()), QStringLiteral("NF_ORIGEN"));
    }
}

QString clsPDF::strNF_Bloque(qint16 p_intInd) const {
    // Blocks are numbered from 1. The count and the list are set separately, so the index must fit
    // both; outside them the result is empty.
    if (p_intInd < 1 || p_intInd > m_intNum_Bloques || static_cast<size_t>(p_intInd) > m_colBloques.size())
        return {};
    return m_colBloques[static_cast<size_t>(p_intInd) - 1];
}

// Forgets the pictures without deleting them. Borrar calls it last because the paths are lost
// here. The list goes back to one empty entry, as the constructor leaves it.
void clsPDF::Reiniciar() {
    setIntNum_Bloques(0);
    m_colBloques.assign(1, QString());
    m_intContador = 0;
    setBooGenerado(false);
}

void clsPDF::Borrar() {
    // With this option off the pictures stay on disk and only the list is forgotten.
    if (m_booBorrarBMPsCreados) {
        for (qint16 i = 1; i <= m_intNum_Bloques && static_cast<size_t>(i) <= m_colBloques.size(); ++i) {
            EliminarFichero(m_colBloques[static_cast<size_t>(i) - 1]);
            m_colBloques[static_cast<size_t>(i) - 1].clear();
        }
    }
    Reiniciar();
}

void clsPDF::EliminarFichero(const QString& strRuta) const {
    if (!strRuta.isEmpty()) BFG_FIC::booBorrarFichero(strRuta);
}

// Goes through the whole list and ignores m_booBorrarBMPsCreados: the pictures of an unfinished
// run are of no use, including a file that was reserved but not filled.
void clsPDF::EliminarBloquesDeEstaPasada() {
    for (QString& strBloque : m_colBloques) {
        EliminarFichero(strBloque);
        strBloque.clear();
    }
}

// ---- Debug output ------------------------------------------------------------------------

void clsPDF::EscribirLog(const QString& strLinea) const {
    // The flag is set from the settings in booGenerar. Without it, or without a folder to write
    // to, the line is dropped silently.
    if (!m_booLog) return;
    const QString strCarpeta = BFG_FIC::strDirectorioWindows();
    if (strCarpeta.isEmpty()) return;
    DLLExt::AnadirLineaLog(BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("Qvs.log")), strLinea);
}

void clsPDF::CopiarFicheroDepuracion(const QString& strOrigen, const QString& strNombre) const {
    // The copies hold the taxpayer's data: they go to the user's own folder, for the user alone.
    const QString strCarpeta = BFG_FIC::strDirectorioWindows();
    if (strCarpeta.isEmpty()) return;
    QString strError;
    // The error text is not used: a debug copy that fails must not disturb the run.
    DLLExt::booCopiarFicheroSinMensaje(strOrigen, BFG_FIC::strComponerRuta(strCarpeta, strNombre), strError);
}

// ---- Control record ------------------------------------------------------------------------

QString clsPDF::strCampoNumericoControl(qint64 lngValor) {
    // Nine digits without sign: 1234 becomes "000001234". A longer number is not cut, so the
    // length check in strConstruirRegistro refuses it.
    const qint64 lngAbs = lngValor < 0 ? -lngValor : lngValor;
    return QString::number(lngAbs).rightJustified(9, u'0');
}

// Counts single bytes, and as vowels only the ten unaccented letters listed. The three results are
// reset on entry, so a caller that reads in pieces must add them up itself.
void clsPDF::lngVocales(const QByteArray& bytTexto, qint64& lngVocales, qint64& lngDigitos,
                        qint64& lngBlancos) {
    lngVocales = 0;
    lngDigitos = 0;
    lngBlancos = 0;
    for (const char c : bytTexto) {
        switch (c) {
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            ++lngVocales;
            break;
        case ' ':
            ++lngBlancos;
            break;
        default:
            if (c >= '0' && c <= '9') ++lngDigitos;
            break;
        }
    }
}

bool clsPDF::booTipoRCValido(const QString& strTipo) const {
    return m_colTiposRC.contains(strTipo, Qt::CaseInsensitive);
}

// Joins the fields, emptying colDatos on the way, and fills with blanks up to the closing mark. An
// A1 record is 9 characters of opening mark, 38 of data, 50 blanks and 3 of closing mark, 100 in
// all. A wrong length gives a message and an empty text.
QString clsPDF::strConstruirRegistro(QStringList& colDatos, int intLongitudEsperada) {
    QString strDatos;
    while (!colDatos.isEmpty())
        strDatos += colDatos.takeFirst();
    if (strDatos.size() != intLongitudEsperada) {
        Mensaje(QStringLiteral("Error de longitud en el área de datos al generar el registro de control."));
        return {};
    }
    const qsizetype lngBlancos =
        intLONGITUD_RC - strMARCA_INICIO.size() - strMARCA_FIN.size() - strDatos.size();
    const QString strRegistro =
        strMARCA_INICIO + strDatos + QString(lngBlancos > 0 ? lngBlancos : 0, u' ') + strMARCA_FIN;
    if (strRegistro.size() != intLONGITUD_RC) {
        Mensaje(QStringLiteral("Error al crear el registro de control del código de barras."));
        return {};
    }
    return strRegistro;
}

QString clsPDF::strRegistroControl(const QString& p_strTipo, const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("strRegistroControl");
    const QString strFichero = T::Trim(p_strFichero);
    if (!BFG_FIC::booExisteFichero(strFichero)) {
        Mensaje(QStringLiteral("No se encuentra el archivo '") + p_strFichero + QStringLiteral("'."),
                strTitulo);
        return {};
    }
    // Both types start with the type and the file size, 2 + 9 = 11 characters. A1 adds three
    // counts of 9, which makes 38. Any other type keeps an expected length of 0 and is refused by
    // strConstruirRegistro.
    QStringList colDatos{p_strTipo, strCampoNumericoControl(lngTamano(strFichero))};
    int intLongitudEsperada = 0;
    if (p_strTipo == QLatin1String("A0")) {
        intLongitudEsperada = 11;
    } else if (p_strTipo == QLatin1String("A1")) {
        intLongitudEsperada = 38;
        // Line ends are neither vowels, digits nor blanks: counting the bytes of the whole file
        // gives the counts of its lines, whatever their length.
        QFile f(strFichero);
        if (!f.open(QIODevice::ReadOnly)) {
            Mensaje(DLLExt::strDescripcionErrorLectura(strFichero), strTitulo);
            return {};
        }
        qint64 lngTotVocales = 0, lngTotDigitos = 0, lngTotBlancos = 0;
        while (!f.atEnd()) {
            const QByteArray bytBloque = f.read(DLLExt::lngTAM_BLOQUE_COPIA);
            if (bytBloque.isEmpty() && f.error() != QFileDevice::NoError) {
                Mensaje(DLLExt::strDescripcionError(f), strTitulo);
                return {};
            }
            // Separate counters for each piece, because lngVocales sets its results to zero on
            // entry.
            qint64 v = 0, d = 0, b = 0;
            lngVocales(bytBloque, v, d, b);
            lngTotVocales += v;
            lngTotDigitos += d;
            lngTotBlancos += b;
        }
        colDatos << strCampoNumericoControl(lngTotVocales) << strCampoNumericoControl(lngTotDigitos)
                 << strCampoNumericoControl(lngTotBlancos);
    }
    const QString strRegistro = strConstruirRegistro(colDatos, intLongitudEsperada);
    if (strRegistro.size() != intLONGITUD_RC) {
        Mensaje(QStringLiteral("No se pudo generar el registro de control del PDF"));
        return {};
    }
    return strRegistro;
}

bool clsPDF::booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC,
                          QString& p_strCodigoError) {
    p_strFicheroSinRC.clear();
    p_strCodigoError.clear();
    // The code moves on with each stage, so a failure returns the stage it happened in: "-" the
    // file is missing, "C" splitting or copying, "F" type or size field, "L" data length, "V"
    // comparison of the whole record.
    QString strCodigo = QStringLiteral("-");
    try {
        if (!BFG_FIC::booExisteFichero(p_strFicheroConRC)) {
            Mensaje(QStringLiteral("No se encontró el fichero para extraer el RC: '") + p_strFicheroConRC +
                    QStringLiteral("'."));
            p_strCodigoError = strCodigo;
            return false;
        }
        const QString strFichero = T::Trim(p_strFicheroConRC);
        // From here on the output parameter names the temporary file even if a later check fails.
        p_strFicheroSinRC = BFG_FIC::strFicheroTemporal(QStringLiteral("LPDF"));
        const qint64 lngTamanoTotal = lngTamano(strFichero);
        // A file of fewer than 100 bytes cannot hold a record, so nothing is split off its front.
        const qint64 n = lngTamanoTotal >= intLONGITUD_RC ? intLONGITUD_RC : 0;

        strCodigo = QStringLiteral("C");
        QString strCabeza;
        if (p_strFicheroSinRC.isEmpty() ||
            !BFG_FIC::booExtraerCadenaFichero(strFichero, p_strFicheroSinRC, n, strCabeza)) {
            p_strCodigoError = strCodigo;
            return false;
        }
        // An empty file is accepted as data without a record.
        if (lngTamanoTotal == 0) return true;

        // In the record the opening mark takes positions 0 to 8, the type 9 and 10, the size 11 to
        // 19 and the closing mark 97 to 99. Without both marks the file counts as plain data.
        if (strCabeza.startsWith(strMARCA_INICIO) && strCabeza.mid(97, 3) == strMARCA_FIN) {
            strCodigo = QStringLiteral("F");
            const QString strTipo = strCabeza.mid(9, 2);
            const QString strTamano = strCabeza.mid(11, 9);
            // The digits are checked before the conversion below, so a damaged field is reported
            // as a format error and not as a wrong length.
            if (!booTipoRCValido(strTipo) || !BFG_STR::booTodoDigitos(strTamano)) {
                p_strCodigoError = strCodigo;
                return false;
            }
            strCodigo = QStringLiteral("L");
            if (strTamano.toLongLong() != lngTamano(p_strFicheroSinRC)) {
                p_strCodigoError = strCodigo;
                return false;
            }
            strCodigo = QStringLiteral("V");
            // The record is built again from the extracted data and compared whole, which for type
            // A1 also checks the vowel, digit and blank counts.
            if (strRegistroControl(strTipo, p_strFicheroSinRC) != strCabeza) {
                p_strCodigoError = strCodigo;
                return false;
            }
            return true;
        }

        // No record: the data are the whole file.
        strCodigo = QStringLiteral("C");
        QString strNada;
        // The first call may have split 100 bytes of real data off the front, so the extraction is
        // repeated with a length of 0 into the same file.
        if (!BFG_FIC::booExtraerCadenaFichero(strFichero, p_strFicheroSinRC, 0, strNada)) {
            p_strCodigoError = strCodigo;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Mensaje(QString::fromLocal8Bit(e.what()), QStringLiteral("booExtraerRC"));
        p_strCodigoError = strCodigo;
        return false;
    }
}

// ---- Barcode run -------------------------------------------------------------------------

bool clsPDF::booAgregarRC(const QString& strFicheroDatos, const QString& strRegistro,
                          const QString& strFicheroConRC) {
    bool booExito = true;
    try {
        // An earlier copy is removed first, so that the length check at the end does not measure a
        // leftover.
        BFG_FIC::booBorrarFichero(strFicheroConRC);

        QString strError;
        QFile datos(strFicheroDatos);
        DLLExt::clsFicheroAtomico destino;
        if (!datos.open(QIODevice::ReadOnly)) {
            // A data file that cannot be opened stops the copy before the destination is touched;
            // failures of the destination put their own text in strError.
            strError = DLLExt::strDescripcionErrorLectura(strFicheroDatos);
        } else if (destino.booAbrir(strFicheroConRC, strError) &&
                   destino.booEscribir(strRegistro.toLatin1(), strError)) {
            while (!datos.atEnd()) {
                const QByteArray bytBloque = datos.read(DLLExt::lngTAM_BLOQUE_COPIA);
                if (bytBloque.isEmpty() && datos.error() != QFileDevice::NoError) {
                    strError = DLLExt::strDescripcionError(datos);
                    break;
                }
                if (!destino.booEscribir(bytBloque, strError)) break;
            }
            // Confirmed only if neither reading nor writing has left an error text.
            if (strError.isEmpty()) destino.booConfirmar(strError);
        }
        if (!strError.isEmpty()) {
            Mensaje(strError, QStringLiteral("booAgregarRC"));
            booExito = false;
        }
        // Compares what is on disk: 5000 bytes of data must give 5100. A mismatch goes to the log
        // and not to the user.
        if (lngTamano(strFicheroConRC) != lngTamano(strFicheroDatos) + intLONGITUD_RC) {
            EscribirLog(QStringLiteral("  Error: La longitud del fichero PDF codificado no es la esperada."));
            booExito = false;
        }
    } catch (const std::exception& e) {
        Mensaje(QString::fromLocal8Bit(e.what()), QStringLiteral("booAgregarRC"));
        booExito = false;
    }
    return booExito;
}

bool clsPDF::booGenerar() {
    // The other overload only writes to this flag, so its value is of no interest here.
    bool booGenerarRC = true;
    return booGenerar(booGenerarRC);
}

// Resets the previous result, reads the settings and starts the run. p_booGenerarRC is an output:
// it becomes true whatever the caller put in, since the record is part of every run. Exceptions
// end here as a message and intERROR_EJECUCION.
bool clsPDF::booGenerar(bool& p_booGenerarRC) {
    try {
        // Comes before the settings and the readiness check, so a run that is refused does not go
        // on showing the result of an earlier one.
        Reiniciar();
        const Plataforma::DocumentoIni ini = docAjustes(BFG_FIC::strFicheroINIQvs());
        m_booLog = strAjuste(ini, QStringLiteral("Debug"), QStringLiteral("N")) == QLatin1String("S");
        m_booCopiaRC = strAjuste(ini, QStringLiteral("CopiaRC"), QStringLiteral("N")) == QLatin1String("S");
        // Only "A0" selects the short record; a missing or unknown value means "A1".
        const QString strTipoRC =
            strAjuste(ini, QStringLiteral("TipoRC"), QStringLiteral("A1")) == QLatin1String("A0")
                ? QStringLiteral("A0")
                : QStringLiteral("A1");
        p_booGenerarRC = true;
        m_strMotivoError.clear();
        if (!m_booIniciado) return false;

        const QDateTime ahora = QDateTime::currentDateTime();
        EscribirLog(QStringLiteral("Proceso de codificación iniciado a las ") +
                    ahora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" del día ") +
                    ahora.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("."));
        EscribirLog(QString());
        EscribirLog(QStringLiteral("  Generación de registro de control (RC): Sí."));
        EscribirLog(QStringLiteral("  Tipo de RC: ") + strTipoRC);
        return booGenerarInterno(strTipoRC);
    } catch (const std::exception& e) {
        Mensaje(QString::fromLocal8Bit(e.what()), QStringLiteral("Generar PDF"));
        setIntError(intERROR_EJECUCION);
        return false;
    }
}

// Each stage runs only if the one before it succeeded: record, compression, encoder settings,
// pictures. A failure is written to the log and skips the rest, so booGenerado is set only at the
// end of the chain.
bool clsPDF::booGenerarInterno(const QString& strTipoRC) {
    const QString strRegistro = strRegistroControl(strTipoRC, m_strNF_Origen);
    // The limit is the number of blocks allowed times the capacity of a symbol. A negative maximum
    // counts as 0, and the product is formed in 64 bits so that it cannot overflow an int.
    clsComprimido comprimido(static_cast<qint64>(std::max<int>(m_intNum_Maximo_Bloques, 0)) *
                             DLLExt::clsCodificadorPDF417::lngMAX_BYTES_SIMBOLO);
    bool booComprimido = false;
    if (strRegistro.isEmpty()) {
        EscribirLog(QStringLiteral("  Generación del RC: Error"));
    } else {
        EscribirLog(QStringLiteral("  Generación del RC: Ok"));
        booComprimido = booComprimirConRC(strRegistro, comprimido);
        // These copies are made even when the compression failed, and their own success does not
        // affect the run.
        if (m_booCopiaRC) {
            // The data with and without their record, as they were compressed, for whoever looks
            // into the run.
            const QString strCarpeta = BFG_FIC::strDirectorioWindows();
            if (!strCarpeta.isEmpty()) {
                CopiarFicheroDepuracion(m_strNF_Origen, QStringLiteral("QVSPDF_SIN_RC.TXT"));
                booAgregarRC(m_strNF_Origen, strRegistro,
                             BFG_FIC::strComponerRuta(strCarpeta, QStringLiteral("QVSPDF_CON_RC.TXT")));
            }
        }
    }

    if (!booComprimido) {
        EscribirLog(QStringLiteral("  Error: No se pudo comprimir correctamente el fichero."));
    } else {
        EscribirLog(QStringLiteral("  Fichero comprimido correctamente."));
        EscribirLog(QStringLiteral("    Tamaño del fichero comprimido: ") + strTamano(comprimido.lngTotal()) +
                    QStringLiteral(" bytes."));
        if (!SetupEncoder()) {
            EscribirLog(QStringLiteral("  Funcion SetupEncoder: Error"));
        } else {
            EscribirLog(QStringLiteral("  Funcion SetupEncoder: Ok"));
            // The total goes along with the kept bytes, because beyond the limit the kept bytes
            // are only the beginning of the data.
            if (booCodificar(comprimido.bytDatos(), comprimido.lngTotal())) {
                EscribirLog(QStringLiteral("  Funcion Codificación: Ok"));
                setBooGenerado(true);
            } else {
                EscribirLog(QStringLiteral("  Funcion Codificación: Error"));
            }
        }
    }
    m_intContador = 0;
    EscribirLog(QString());
    return m_booGenerado;
}

bool clsPDF::booComprimirConRC(const QString& strRegistro, QIODevice& destino) {
    // The record goes in front of the data as they stream into the compressor: the copy with the
    // record is never written out (it is the taxpayer's data in the clear).
    QFile datos(m_strNF_Origen);
    if (!datos.open(QIODevice::ReadOnly)) {
        Mensaje(DLLExt::strDescripcionErrorLectura(m_strNF_Origen), QStringLiteral("booAgregarRC"));
        return false;
    }
    // Taken before reading starts; the final position is compared with it to notice a file that
    // grew or shrank meanwhile.
    const qint64 lngOriginal = datos.size();
    const QByteArray bytRegistro = strRegistro.toLatin1();
    if (strRegistro.size() != intLONGITUD_RC)
        EscribirLog(QStringLiteral("Error: La longitud del registro RC no es correcto."));
    EscribirLog(QStringLiteral("  RC agregado correctamente."));
    EscribirLog(QStringLiteral("    Tamaño del fichero original:   ") + strTamano(lngOriginal) +
                QStringLiteral(" bytes."));
    EscribirLog(QStringLiteral("    Tamaño del fichero nuevo:      ") +
                strTamano(lngOriginal + bytRegistro.size()) + QStringLiteral(" bytes."));
    EscribirLog(QStringLiteral("    Diferencia:                    ") + strTamano(bytRegistro.size()) +
                QStringLiteral(" bytes."));
    // A message is shown only when reading the data failed; any other failure of the compressor is
    // left to the caller's log entry.
    if (!m_compresor.bPKWCompress(bytRegistro, datos, destino)) {
        if (datos.error() != QFileDevice::NoError)
            Mensaje(DLLExt::strDescripcionError(datos), QStringLiteral("booAgregarRC"));
        return false;
    }
    // Data that changed while they were read no longer match their record.
    if (datos.pos() != lngOriginal) {
        EscribirLog(QStringLiteral("  Error: La longitud del fichero PDF codificado no es la esperada."));
        return false;
    }
    return true;
}

// Hands format, correction percentage and file identifier to m_codificador, which booCodificar
// then uses, so it must succeed first. A refused identifier reports the same number as a refused
// format.
bool clsPDF::SetupEncoder() {
    // The dimension type (rows and columns given by the format) is the only one there is.
    if (!m_codificador.booFijarFormato(m_intFormato)) {
        setIntError(intERROR_FILAS);
        return false;
    }
    if (!m_codificador.booFijarPorcentajeCorreccion(intPORCENTAJE_CORRECCION)) {
        setIntError(intERROR_CORRECCION);
        return false;
    }
    if (!m_codificador.booFijarIdFichero(m_strIdFichero)) {
        setIntError(intERROR_FILAS);
        return false;
    }
    return true;
}

// Builds an identifier of seven groups of three digits, each from 000 to 899, 21 characters in
// all. Four groups come from the SHA-256 of the seed and three from the number. The same seed and
// number give the same identifier, and consecutive numbers under one seed differ in the last
// groups.
QString clsPDF::strIdFichero(const QString& strSemilla, qint64 lngNumero) {
    constexpr uint64_t lngBASE = 900;
    const QByteArray bytResumen = QCryptographicHash::hash(strSemilla.toUtf8(), QCryptographicHash::Sha256);
    // Takes the first eight bytes of the hash, the first one highest. The cast to an unsigned byte
    // stops values above 127 from filling the upper bits with ones.
    uint64_t lngResumen = 0;
    for (int i = 0; i < 8; ++i)
        lngResumen = lngResumen << 8 | static_cast<uint8_t>(bytResumen[i]);
    // 900^3 numbers (more than any run holds), taken as unsigned: a negative one is a number like
    // any other.
    const uint64_t lngNumeros = lngBASE * lngBASE * lngBASE;
    // The remainder lies between 0 and 728999999, which is exactly what three groups can hold;
    // numbers 729000000 apart share the same groups.
    const uint64_t lngCifrado = static_cast<uint64_t>(lngNumero) % lngNumeros;
    QString strId;
    // Writes a value in base 900. The lowest digit comes first, hence the prepending: 901 in three
    // groups gives "000001001". What exceeds the groups is dropped, so only the hash value modulo
    // 900^4 counts.
    auto Tripletes = [&strId](uint64_t lngValor, int intTripletes) {
        QString s;
        for (int i = 0; i < intTripletes; ++i, lngValor /= lngBASE)
            s.prepend(QStringLiteral("%1").arg(lngValor % lngBASE, 3, 10, QLatin1Char('0')));
        strId += s;
    };
    Tripletes(lngResumen, 4);
    Tripletes(lngCifrado, 3);
    return strId;
}

// Forms the bitmap in memory, writes it in one go and reads it back. On failure it leaves a text
// in m_strMotivoError, in Spanish or Basque, and booCodificar shows it.
bool clsPDF::booEscribirImagen(const QImage& img, const QString& strRuta) {
    namespace P = Plataforma;
    // Saved in memory first: a picture saved straight to its file does not report the failure
    // of its last flush, and a bitmap cut short still reads, its missing rows made up.
    QByteArray bytImagen;
    QBuffer memoria(&bytImagen);
    if (!memoria.open(QIODevice::WriteOnly) || !img.save(&memoria, "BMP") || bytImagen.isEmpty()) {
        m_strMotivoError =
            P::strEnIdioma(QStringLiteral("No se puede formar la imagen del código de barras."),
                           QStringLiteral("Ezin da barra-kodearen irudia osatu."));
        return false;
    }
    int intErrno = 0;
    QString strError;
    // It holds the recipient's data: for the user alone.
    if (!P::booEscribirFicheroEntero(strRuta, bytImagen, P::FicheroEntero::Sincronia::No,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner, &intErrno,
                                     &strError)) {
        const QString strCausa = P::strCausaEscritura(intErrno);
        // Path and cause are put in by a single arg call, so a "%2" that happens to be in the path
        // is not taken for a placeholder.
        m_strMotivoError =
            P::strEnIdioma(QStringLiteral("No se puede escribir la imagen del código de barras '%1': %2."),
                           QStringLiteral("Ezin da barra-kodearen '%1' irudia idatzi: %2."))
                .arg(strRuta, strCausa);
        return false;
    }
    // What is printed is what is on disk: it must read back as it was written.
    QFile leido(strRuta);
    if (!leido.open(QIODevice::ReadOnly) || leido.readAll() != bytImagen) {
        m_strMotivoError =
            P::strEnIdioma(
                QStringLiteral("La imagen del código de barras '%1' no se lee tal como se escribió."),
                QStringLiteral("Barra-kodearen '%1' irudia ez da idatzi zen bezala irakurtzen."))
                .arg(strRuta);
        return false;
    }
    return true;
}

// Cuts the compressed data into pieces and writes one picture for each, all or nothing: success is
// declared after the last one, and any earlier exit from the loop deletes what was written. Needs
// the encoder settings made by SetupEncoder.
bool clsPDF::booCodificar(const QByteArray& bytDatos, qint64 lngTotal) {
    if (!m_booIniciado) return false;
    bool booExito = false;
    try {
        const int intMaximo = m_intNum_Maximo_Bloques;
        // Data that cannot fit were never kept whole: they are refused by their size.
        if (lngTotal <= static_cast<qint64>(std::max(intMaximo, 0)) *
                            DLLExt::clsCodificadorPDF417::lngMAX_BYTES_SIMBOLO) {
            // Within the limit all the bytes should have been kept; a difference means the copy in
            // memory is incomplete and must not be encoded.
            if (bytDatos.size() != lngTotal) {
                setIntError(intERROR_FILAS);
                return false;
            }
            const std::vector<DLLExt::clsCodificadorPDF417::Tramo> tramos =
                m_codificador.Trocear(bytDatos, intMaximo);
            if (tramos.empty()) {
                setIntError(intERROR_FILAS);
                return false;
            }
            // Passing the size test does not settle how many pieces come out, so their number is
            // tested as well. Too many lead to the error at the end, as too much data does.
            if (static_cast<int>(tramos.size()) <= intMaximo) {
                // Every picture is written before the run counts as done: a form missing one
                // block could never be read back.
                const int n = static_cast<int>(tramos.size());
                for (int i = 1; i <= n; ++i) {
                    // The count and the list grow with each block, and the new entry starts empty,
                    // so a cleanup after a break finds only paths that were really reserved.
                    setIntNum_Bloques(static_cast<qint16>(i));
                    m_colBloques.resize(static_cast<size_t>(i));
                    m_colBloques[static_cast<size_t>(i) - 1].clear();
                    QImage img = m_codificador.imgBloque(bytDatos, tramos[static_cast<size_t>(i) - 1], i, n);
                    if (img.isNull()) {
                        setIntError(intERROR_FILAS);
                        break;
                    }
                    // Named as every temporary file of the library ("QVS....tmp"); a folder that
                    // takes none is told to the user.
                    const QString strBloque = BFG_FIC::strFicheroTemporal(QStringLiteral("QVS"));
                    if (strBloque.isEmpty()) {
                        m_strMotivoError = Plataforma::strEnIdioma(
                            QStringLiteral(
                                "No se puede crear un fichero temporal para la imagen del código de barras."),
                            QStringLiteral(
                                "Ezin da fitxategi tenporalik sortu barra-kodearen irudiarentzat."));
                        break;
                    }
                    // Stored before the picture is written, so that a failed write still gets its
                    // reserved file deleted.
                    m_colBloques[static_cast<size_t>(i) - 1] = strBloque;
                    // Set before saving, because the bitmap's header carries the resolution.
                    img.setDotsPerMeterX(intPUNTOS_METRO_BLOQUE);
                    img.setDotsPerMeterY(intPUNTOS_METRO_BLOQUE);
                    if (!booEscribirImagen(img, strBloque)) {
                        Mensaje(m_strMotivoError, QStringLiteral("Generar PDF"));
                        break;
                    }
                    // Reached only if no earlier block broke off the loop.
                    if (i == n) booExito = true;
                }
                if (!booExito) EliminarBloquesDeEstaPasada();
                return booExito;
            }
        }
        // Reached when the data exceed the limit or need more blocks than allowed; nothing has
        // been written yet.
        setIntError(intERROR_CORRECCION);
        return false;
    } catch (const std::exception&) {
        // An exception gives no message here, only the error number, and the pictures already
        // written are deleted.
        setIntError(intERROR_EJECUCION);
        if (!booExito) EliminarBloquesDeEstaPasada();
        return false;
    }
}
