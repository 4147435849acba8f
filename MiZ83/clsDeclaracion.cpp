/*
 * Stores the records of one declaration in two temporary files, one with the data-file lines and
 * one with the barcode records, and checks the declared totals against those of the recipients.
 * booGuardarRegistro takes the records one by one: it appends the text to the first file and, when
 * barcodes are wanted, builds the record of a type "2" at once but only marks that of a type "1"
 * as pending. booValidarDeclaracion has to come after the last record, since it compares the
 * totals, closes both streams and only then puts the pending S01 in front. The first file failure
 * is kept in m_strMotivoFallo for the whole declaration.
 */
#include "clsDeclaracion.h"
#include "NombresObjetos.h"

#include "CodePage.h"
#include "ConversionesRegistro.h"
#include "FuncionesEspecialesObjetos.h"
#include "clsFicheroTemporal.h"
#include "clsPresentacion.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace ZJMZ8305 {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
namespace FEO = FuncionesEspecialesObjetos;

namespace {

using FuncionesEspecialesObjetos::colRegistro;
using FuncionesEspecialesObjetos::colRegistroExigido;

QString strDescripcion(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

clsDeclaracion::clsDeclaracion() {
    CrearFicherosTemporales();
}

clsDeclaracion::~clsDeclaracion() {
    EliminarFicherosTemporales();
}

// A failure is told in a box and does not leave the constructor. The name that could not be made
// stays empty, and booAgregar throws when a record is to go into it. When only the second file
// fails, the first keeps its name and is removed with the rest later.
void clsDeclaracion::CrearFicherosTemporales() {
    try {
        ZJ05_ZERARUVI40::clsFicheroTemporal tmp;
        strFicheroDisco = tmp.strCrear(QString(), QStringLiteral("QVD"), int16_t{0});
        if (strFicheroDisco.isEmpty())
            throw std::runtime_error("No se ha podido crear el fichero temporal de disco.");
        strFicheroPDF = tmp.strCrear(QString(), QStringLiteral("QVP"), int16_t{0});
        if (strFicheroPDF.isEmpty())
            throw std::runtime_error("No se ha podido crear el fichero temporal de códigos.");
    } catch (const std::exception& e) {
        Principal::Informar(strDescripcion(e), QStringLiteral("Creacion de ficheros temporales DISCO y PDF"));
    }
}

// Both streams are closed and let go even when the first one fails, and p_fallo gets the earlier
// of two failures. It is left untouched when all goes well. With no streams open, as on a second
// call, the result is true.
bool clsDeclaracion::booCerrarFicheros(Principal::FalloFichero& p_fallo) {
    bool booBien = true;
    for (auto* f : {&m_objDisco, &m_objPDF}) {
        if (*f && !(*f)->booCerrar()) {
            // Copied before the reset below destroys the appender that holds it.
            if (booBien) p_fallo = (*f)->Fallo();
            booBien = false;
        }
        f->reset();
    }
    return booBien;
}

// One box per declaration: once a reason is held, later failures are silent, so the text kept is
// that of the first cause. Without a presentation there is no language to choose, and the path
// alone serves as the reason.
void clsDeclaracion::AnotarFallo(const Principal::FalloFichero& p_fallo, const QString& p_strTitulo) {
    if (!m_strMotivoFallo.isEmpty()) return;
    m_strMotivoFallo = objPresentacion ? Principal::strMotivoFallo(*objPresentacion, p_fallo)
                                       : QDir::toNativeSeparators(p_fallo.strFichero);
    Principal::Informar(m_strMotivoFallo, p_strTitulo);
}

// The streams are closed before the files are removed, so nothing is written to a file already
// gone. The names are emptied as well, which lets the destructor run this again after Terminar
// without effect.
void clsDeclaracion::EliminarFicherosTemporales() {
    Principal::FalloFichero fallo;
    // The files go: whatever did not reach them is of no account now.
    booCerrarFicheros(fallo);
    for (QString* s : {&strFicheroDisco, &strFicheroPDF}) {
        if (!s->isEmpty()) QFile::remove(*s);
        s->clear();
    }
    BorrarImagenesPDF();
}

// The mark that the codes are made goes together with the images, so that it cannot outlive the
// files it speaks of.
void clsDeclaracion::BorrarImagenesPDF() {
    for (const QString& s : std::as_const(lstImagenesPDF))
        if (!s.isEmpty()) QFile::remove(s);
    lstImagenesPDF.clear();
    booCodigosHechos = false;
}

// Cuts the links to the presentation and from the recipient group back to this declaration, and
// empties the declarant's collections. With no record left, the reference and the tax number come
// back empty from here on. New records are refused too, since booGuardarRegistro requires the
// presentation.
void clsDeclaracion::Terminar() {
    objPresentacion = nullptr;
    objGrupoPerceptor.objDeclaracion = nullptr;
    objDeclarante.colValores.Vaciar();
    objDeclarante.colRegistros.Vaciar();
    m_booS01Pendiente = false;
    EliminarFicherosTemporales();
}

// A null text stands for three cases: no withholder record, a property that could not be read, and
// an exception, of which only the last shows a box. The version with a memo relies on this null to
// know that there is nothing to keep.
QString clsDeclaracion::strValorRetenedor(const QString& p_strPropiedad, const QString& p_strTitulo) const {
    try {
        const auto col = colRegistro(objDeclarante.colValores, kRETENEDOR);
        if (!col) return QString();
        if (!objPresentacion || !objPresentacion->clsGestorObjetos)
            throw std::runtime_error("La declaración no tiene gestor de objetos.");
        QString str;
        if (!objPresentacion->clsGestorObjetos->RecuperarValor(kRETENEDOR, p_strPropiedad, str, *col))
            return QString();
        return str;
    } catch (const std::exception& e) {
        Principal::Informar(strDescripcion(e), p_strTitulo);
        return QString();
    }
}

QString clsDeclaracion::strValorRetenedor(const QString& p_strPropiedad, const QString& p_strTitulo,
                                          ValorRetenedor& p_memo) const {
    const auto col = colRegistro(objDeclarante.colValores, kRETENEDOR);
    // The kept text is used only while the record's stamp is the one noted when it was read, so a
    // record with another stamp is read anew. Without a record the memo is never used.
    if (col && p_memo.booLeido && p_memo.sello == col->sello()) return p_memo.strValor;
    // Marked unread before the new reading, so that a failed one cannot leave the former value in
    // use.
    p_memo.booLeido = false;
    QString str = strValorRetenedor(p_strPropiedad, p_strTitulo);
    // A value that could not be read is read (and told) again.
    if (col && !str.isNull()) p_memo = {col->sello(), str, true};
    return str;
}

// Its memo is separate from that of the tax number: with a shared one, each property would answer
// with the other's text.
QString clsDeclaracion::strReferencia() const {
    return strValorRetenedor(QStringLiteral("REF_8"), QStringLiteral("Referencia"), m_memoReferencia);
}

QString clsDeclaracion::strNIFDeclarante() const {
    return strValorRetenedor(QStringLiteral("NIF_RET_1"), QStringLiteral("NIF Declarante"), m_memoNIF);
}

// Works in a fixed order: totals, closing, S01. A difference in the totals does not stop the later
// steps; it only makes the result false. The S01 needs the closing first, because it reads the
// barcode file back and replaces it.
bool clsDeclaracion::booValidarDeclaracion(Coleccion& p_colErrores) {
    bool booBien = true;
    try {
        if (!objPresentacion || !objPresentacion->clsGestorObjetos)
            throw std::runtime_error("La declaración no tiene gestor de objetos.");
        const auto& g = *objPresentacion->clsGestorObjetos;
        Moneda curPercepciones, curRetenciones;
        int32_t lngPerceptores = 0;
        // Without a summary record the count stays at 0 and the amounts at their initial values,
        // so recipients already gathered show up as a difference.
        if (const auto col = colRegistro(objDeclarante.colValores, kDEC_Z83)) {
            g.RecuperarValor(kDEC_Z83, QStringLiteral("IMP_TOT_PER_IMPORTE"), curPercepciones, *col);
            g.RecuperarValor(kDEC_Z83, QStringLiteral("IMP_TOT_RET_ING_CUENTA"), curRetenciones, *col);
            g.RecuperarValor(kDEC_Z83, QStringLiteral("TOT_PER"), lngPerceptores, *col);
        }
        const QString strRef = strReferencia();
        // Each comparison adds its own error and does not stop the others, so one pass can report
        // all three. With 3 recipients gathered and a TOT_PER of 2, "801" is recorded and the
        // amounts are still compared.
        const auto Comparar = [&](bool booDistinto, const char* szCodigo) {
            if (!booDistinto) return;
            booBien = false;
            Principal::ColeccionarErrorGrave(*objPresentacion, QString::fromLatin1(szCodigo), strRef,
                                             p_colErrores, QString());
        };
        Comparar(objGrupoPerceptor.lngTotalPerceptores != lngPerceptores, "801");
        Comparar(objGrupoPerceptor.curTotal_Percepciones != curPercepciones, "840");
        Comparar(objGrupoPerceptor.curTotal_Retenciones != curRetenciones, "842");
    } catch (const std::exception& e) {
        Principal::Informar(strDescripcion(e), QStringLiteral("Validar Declaración"));
        booBien = false;
    }
    // The declaration is complete: its files stay, their streams go. The lines gathered in blocks
    // reach the disk now: a full temporary folder may show only here.
    Principal::FalloFichero fallo;
    // Outside the try above, so that the streams are closed even when the comparison threw.
    if (!booCerrarFicheros(fallo)) {
        AnotarFallo(fallo, QStringLiteral("Validar Declaración"));
        booBien = false;
    }
    // Only now does the summary hold the totals of the record "8".
    if (m_booS01Pendiente) {
        // Taken down before the attempt, so validating again does not put a second S01 in the
        // file.
        m_booS01Pendiente = false;
        if (!booAnteponerRegistroS01()) booBien = false;
    }
    return booBien;
}

// A record cannot be inserted at the start of a file, so a new temporary file gets the S01 first
// and the existing records after it, and then takes the old name. strFicheroPDF therefore never
// changes. The stream of the barcode file must be closed before this.
bool clsDeclaracion::booAnteponerRegistroS01() {
    bool booError = false;
    // The record text is left empty because type "1" is built from the value records alone.
    QString strPDF = strCalcularRegistroPDF(QString(), QStringLiteral("1"), booError);
    const QString strOEM = ConversionesRegistro::strCadenaHOST_OEM(strPDF);
    // As for a recipient: a record that cannot be built whole is not written.
    if (booError || strOEM.isEmpty()) return false;
    QString strNuevo;
    try {
        if (strFicheroPDF.isEmpty())
            throw std::runtime_error("La declaración no tiene sus ficheros temporales.");
        ZJ05_ZERARUVI40::clsFicheroTemporal tmp;
        strNuevo = tmp.strCrear(QString(), QStringLiteral("QVP"), int16_t{0});
        if (strNuevo.isEmpty())
            throw std::runtime_error("No se ha podido crear el fichero temporal de códigos.");
        Principal::FalloFichero fallo;
        bool booBien = true;
        {
            Principal::Anexador objNuevo(strNuevo);
            // Nothing is thrown by a failed opening or write; each result is folded into booBien
            // and the reason is fetched once, after the closing. The closing must come before the
            // recipients' records are appended, since that opens the same file again.
            booBien = objNuevo.booAbierto() && objNuevo.booEscribirLinea(Plataforma::bytAAnsi(strOEM));
            booBien = objNuevo.booCerrar() && booBien;
            if (!booBien) fallo = objNuevo.Fallo();
        }
        // The recipients' records after it as they are; the new file then takes the old one's place.
        booBien = booBien && Principal::booAgregarFichero(strFicheroPDF, strNuevo, fallo);
        // The rename puts the complete file in place of the old one in one step, so the name never
        // leads to a half-written file.
        if (booBien && std::rename(QFile::encodeName(strNuevo).constData(),
                                   QFile::encodeName(strFicheroPDF).constData()) != 0) {
            // The errno is taken at once, before removing the new file can change it. The false
            // marks this as a write failure, so a full disk can be told as such.
            fallo = {strFicheroPDF, errno, false};
            booBien = false;
        }
        if (!booBien) {
            // Only the new file is thrown away; before a successful rename the old one still holds
            // the recipients' records untouched.
            QFile::remove(strNuevo);
            AnotarFallo(fallo, QStringLiteral("Validar Declaración"));
        }
        return booBien;
    } catch (const std::exception& e) {
        Principal::Informar(strDescripcion(e), QStringLiteral("Validar Declaración"));
        if (!strNuevo.isEmpty()) QFile::remove(strNuevo);
        return false;
    }
}

// Opens the file at its first line and keeps the stream for the following ones. The address of the
// pointer decides the way of writing, so callers must pass the member itself: m_objDisco gathers
// its lines in blocks, while m_objPDF writes each at once. An empty name throws, and
// booGuardarRegistro turns that into a box and a false result.
bool clsDeclaracion::booAgregar(std::unique_ptr<Principal::Anexador>& p_objFichero,
                                const QString& p_strFichero, const QByteArray& p_bytLinea) {
    if (p_strFichero.isEmpty()) throw std::runtime_error("La declaración no tiene sus ficheros temporales.");
    // The declaration's own file is read only after its close: its lines go in blocks.
    if (!p_objFichero)
        p_objFichero = std::make_unique<Principal::Anexador>(p_strFichero, &p_objFichero == &m_objDisco);
    if (!p_objFichero->booAbierto()) {
        AnotarFallo(p_objFichero->Fallo(), QStringLiteral("Agregar Registro "));
        // Dropped so that the next line tries the opening again. After a failed write the stream
        // stays, and it refuses further lines.
        p_objFichero.reset();
        return false;
    }
    if (p_objFichero->booEscribirLinea(p_bytLinea)) return true;
    AnotarFallo(p_objFichero->Fallo(), QStringLiteral("Agregar Registro "));
    return false;
}

// A type "1" record is stamped on a copy with the statistical mark, the support "D" and the
// digital seal before it is appended; other types go in as received. Barcode work starts only when
// the record was stamped and appended without error. False means that some step failed, not that
// nothing was written.
bool clsDeclaracion::booGuardarRegistro(const QString& p_strRegistro, const QString& p_strTipo) {
    bool booError = false;
    try {
        if (!objPresentacion || !objPresentacion->clsProcesadorFicheros || !objPresentacion->clsGestorObjetos)
            throw std::runtime_error("La declaración no tiene los servicios de la presentación.");
        QString strRegistro = p_strRegistro;
        if (p_strTipo == u"1") {
            const auto& proc = *objPresentacion->clsProcesadorFicheros;
            QString strMarca;
            const auto col = colRegistro(objDeclarante.colValores, kRETENEDOR);
            if (!col || !objPresentacion->clsGestorObjetos->RecuperarValor(
                            kRETENEDOR, QStringLiteral("MARCA_ESTADISTICA"), strMarca, *col))
                booError = true;
            // Each stamp tried whatever the one before gave.
            if (!proc.booFTO_AsignarValor(strRegistro, strMarca, QStringLiteral("ORIGEN_FIC"), QString(), 0))
                booError = true;
            if (!proc.booFTO_AsignarValor(strRegistro, QStringLiteral("D"), QStringLiteral("SOPORTE"),
                                          QString(), 0))
                booError = true;
            if (!proc.booFTO_AsignarValor(strRegistro, objPresentacion->strSelloDigital,
                                          QStringLiteral("SELLO"), QString(), 0))
                booError = true;
        }
        if (!booAgregar(m_objDisco, strFicheroDisco, Plataforma::bytAAnsi(strRegistro))) booError = true;
        const bool booCodigos = !booError && objPresentacion->booRegistrosCodigos;
        // The S01 carries the record "8"'s totals: it is built when the declaration is closed.
        if (booCodigos && p_strTipo == u"1") {
            // Only a mark is left here; booValidarDeclaracion builds the record. A declaration
            // that is never validated therefore has no S01 in its barcode file.
            m_booS01Pendiente = true;
        } else if (booCodigos) {
            QString strPDF = strCalcularRegistroPDF(strRegistro, p_strTipo, booError);
            const QString strOEM = ConversionesRegistro::strCadenaHOST_OEM(strPDF);
            // A broken barcode record on a form is worse than none: nothing is appended.
            if (strOEM.isEmpty()) booError = true;
            if (!booError && !booAgregar(m_objPDF, strFicheroPDF, Plataforma::bytAAnsi(strOEM)))
                booError = true;
        }
    } catch (const std::exception& e) {
        Principal::Informar(strDescripcion(e), QStringLiteral("Guardar Registros"));
        // A reason already noted by AnotarFallo is kept, as it tells the earlier cause.
        if (m_strMotivoFallo.isEmpty()) m_strMotivoFallo = strDescripcion(e);
        booError = true;
    }
    // A refused record ends the run: what was accepted before it is on disk for whoever looks.
    if (booError && m_objDisco) m_objDisco->booVaciar();
    return !booError;
}

// Gathers the fields of the value records into one map and has the barcode processor write it in
// the format S01 or S02. p_booError is only ever set, never cleared, so the caller must start it
// at false and may carry an earlier error through. A missing value record throws, and ends here as
// a box, the flag and an empty text.
QString clsDeclaracion::strCalcularRegistroPDF(const QString& p_strRegistro, const QString& p_strTipo,
                                               bool& p_booError) {
    try {
        if (!objPresentacion || !objPresentacion->clsProcesadorPDF || !objPresentacion->clsGestorObjetos ||
            !objPresentacion->clsProcesadorFicheros)
            throw std::runtime_error("Sin procesador de códigos de barras.");
        const auto& g = *objPresentacion->clsGestorObjetos;
        Coleccion colMapa;
        QString strFormato;
        bool booBien = true;
        if (p_strTipo == u"1") {
            // The &= does not cut the evaluation short as && would: each step runs even after one
            // has failed, and a single failure is enough to discard the record further down.
            booBien &= g.booObtenerMAC_FIC(*colRegistroExigido(objDeclarante.colValores, kRETENEDOR), kRETENEDOR,
                                           colMapa, false);
            booBien &= g.booObtenerMAC_FIC(*colRegistroExigido(objDeclarante.colValores, kDEC_Z83), kDEC_Z83, colMapa, false);
            booBien &= g.booObtenerMAC_FIC(*colRegistroExigido(objPresentacion->colOtros, QStringLiteral("OTROS")),
                                           QStringLiteral("OTROS"), colMapa, false);
            booBien &= g.booObtenerMAC_FIC(
                *colRegistroExigido(objPresentacion->objPresentador.colValores, QStringLiteral("PRESENTADOR")),
                QStringLiteral("PRESENTADOR"), colMapa, false);
            // The totals in hundredths as the record "8" gives them, like the recipients' amounts.
            booBien &=
                FEO::booObtenerImportesEspeciales(g, objDeclarante.colValores, kDEC_Z83, colMapa, true);
            strFormato = QStringLiteral("S01");
        } else if (p_strTipo == u"2") {
            // These collections live for one call, so no value of one recipient can pass into the
            // next.
            Coleccion colValores, colMAO;
            QString strTipo = p_strTipo;
            booBien &= FEO::booAgregarObjeto(g, kPERCEPTOR, colValores);
            // Read at the first recipient and kept in the member, so the later ones skip the
            // lookup of the definitions.
            if (!m_propiedadesPerceptor) m_propiedadesPerceptor = FEO::PropiedadesMemoria(g, kPERCEPTOR);
            // The record is cut into field texts first, and these are converted into the
            // recipient's values only if the cutting succeeded. Properties without a text keep the
            // defaults given when the object was added.
            booBien &= objPresentacion->clsProcesadorFicheros->booFTO_MAO(p_strRegistro, colMAO, strTipo) &&
                       FEO::booMAO_MEM(g, colMAO, colValores, kPERCEPTOR, *m_propiedadesPerceptor);
            booBien &= g.booObtenerMAC_FIC(*colRegistroExigido(colValores, kPERCEPTOR), kPERCEPTOR, colMapa, false);
            // Called without the hundredths option that the summary above uses, because these
            // amounts come straight from the record's text and were not turned into currency
            // units.
            booBien &= FEO::booObtenerImportesEspeciales(g, colValores, kPERCEPTOR, colMapa, *m_propiedadesPerceptor);
            strFormato = QStringLiteral("S02");
        } else {
            // Any other type has no barcode record: the text is empty and the error flag is left
            // as it was.
            return QString();
        }
        // A field map that could not be made whole makes no record.
        const QString strPDF =
            booBien ? objPresentacion->clsProcesadorPDF->strGenerarRegistro(strFormato, colMapa) : QString();
        if (strPDF.isEmpty()) p_booError = true;
        return strPDF;
    } catch (const std::exception& e) {
        Principal::Informar(strDescripcion(e), QStringLiteral("Calcular Registro PDF"));
        p_booError = true;
        return QString();
    }
}

} // namespace ZJMZ8305
