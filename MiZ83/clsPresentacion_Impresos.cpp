// The printed forms of a run: the administration copy (submitter page, each declaration's page
// with its barcode page) and its diskette labels, then the interested party's copies.
#include "clsPresentacion.h"

#include "Carpetas.h"
#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "ConversionesRegistro.h"
#include "FuncionesEspecialesObjetos.h"
#include "LineaDatos.h"
#include "NombresObjetos.h"
#include "Principal.h"
#include "Texto.h"
#include "clsDeclaracion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsLstDescrip.h"
#include "clsPDF.h"
#include "clsgestorObjetos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <exception>
#include <stdexcept>
#include <utility>

namespace ZJMZ8305 {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace {

using FuncionesEspecialesObjetos::colRegistroExigido;

const QString kOTROS = QStringLiteral("OTROS");
// The name ties three places together: booCalcularBMP writes the picture paths under it,
// booImprimirDeclaraciones prints from it and BorradoImagenes deletes by it. All three must use
// the same object name, or pictures would be left on disk or out of the page.
const QString kPDFZ83 = QStringLiteral("PDFZ83");
const QString kTITULO_ADMINISTRACION = QStringLiteral("Modelo Z83. Ejemplar Administración");
const QString kTITULO_INTERESADO = QStringLiteral("Modelo Z83. Ejemplar Interesado");
const QString kTITULO_ETIQUETAS = QStringLiteral("Etiquetas Modelo Z83");
const QString kCOPIA_PDF = QStringLiteral("QVSPDF.txt");
// This bounds both the number of blocks the builder may make and the loop in which BorradoImagenes
// deletes pictures. Raise it for both together: a block numbered above it would keep its picture
// on disk after the page is printed.
constexpr int16_t intMAX_BLOQUES = 8;
constexpr int16_t intFORMATO_PDF = 58;
// The barcode builder's failure when its data need more blocks than it may make.
constexpr int16_t intERROR_DEMASIADOS_BLOQUES = 30;

QString strX(bool booMarcada) {
    return booMarcada ? QStringLiteral("X") : QString();
}

// Block numbers start at 1 and are padded to two digits, so block 1 gives "PDF_BMP_01" and block 8
// gives "PDF_BMP_08". Callers that walk a list from 0 must add one first.
QString strPropiedadBloque(int16_t p_intBloque) {
    return QStringLiteral("PDF_BMP_%1").arg(p_intBloque, 2, 10, QLatin1Char('0'));
}

// 100 / p_lngPartes as a whole step, a half to the even number; 0 without parts.
int32_t lngPaso(int32_t p_lngPartes) {
    Moneda curPaso;
    int32_t lngPaso = 0;
    // The test for zero or fewer parts comes first, so the division is not tried without a
    // divisor. A division or a conversion that fails also ends in 0, which leaves the progress bar
    // still instead of stopping the print.
    if (p_lngPartes <= 0 || !Moneda::DesdeEntero(100).booDividir(p_lngPartes, curPaso) ||
        !curPaso.booALong(lngPaso))
        return 0;
    // The steps need not add up to exactly 100: three pages give 33 each, 99 in all, and 300 pages
    // give a step of 0.
    return lngPaso;
}

// The barcode pictures named in a "PDFZ83" record go when the record's page is done with, on
// every path: they hold the declaration's data.
class BorradoImagenes {
public:
    // Nothing is read here. The guard keeps references only, so it can be set up before the record
    // holds any path and still delete the ones written later.
    BorradoImagenes(const ZJ05_GESOBJ::clsgestorObjetos& p_objGestor, const Coleccion& p_colPDF)
        : m_objGestor(p_objGestor), m_colPDF(p_colPDF) {}
    // The paths are looked up at destruction, so whatever the record holds at that moment is
    // deleted. The definition and the property are checked before the value is read, and an empty
    // path is skipped: that is how an interested party's page, which gets no pictures, passes
    // through without deleting anything.
    ~BorradoImagenes() {
        for (int16_t i = 1; i <= intMAX_BLOQUES; ++i) {
            QString strRuta;
            if (m_objGestor.pDefinicion(kPDFZ83) && m_colPDF.booExiste(strPropiedadBloque(i)) &&
                m_objGestor.RecuperarValor(kPDFZ83, strPropiedadBloque(i), strRuta, m_colPDF) &&
                !strRuta.isEmpty())
                QFile::remove(strRuta);
        }
    }
    // A copied guard would go over the same record twice, and the first one destroyed would delete
    // pictures the other's page might still need.
    BorradoImagenes(const BorradoImagenes&) = delete;
    BorradoImagenes& operator=(const BorradoImagenes&) = delete;

private:
    // Both objects must outlive the guard. In booImprimirDeclaraciones the record is declared
    // before it, and locals are destroyed in reverse order, so the record is still whole when the
    // destructor reads it.
    const ZJ05_GESOBJ::clsgestorObjetos& m_objGestor;
    const Coleccion& m_colPDF;
};

} // namespace

// Reads one copy count from the run's parameters. The parameter manager is used without a check,
// so the caller has to make sure it exists, as booPrepararSalidas does. On a refused value the
// user is told at once and the same words go back in p_strMotivo.
bool clsPresentacion::booLeerCopias(const QString& p_strParametro, int16_t& p_intCopias,
                                    QString& p_strMotivo) {
    p_intCopias = 0;
    const QString strTexto = T::Trim(clsGestorParametros->strParametro(p_strParametro));
    if (ZJM05_GESMI::LineaDatos::booCopias(strTexto, p_intCopias)) return true;
    const bool booEuskera = T::UCase(clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))) == u"E";
    // The two-argument form of arg() fills both places in one pass. A parameter value that itself
    // contains "%1" is therefore shown as typed and not filled in again.
    p_strMotivo = booEuskera ? QStringLiteral("%1 parametroaren '%2' balioa ez da 0tik 99ra bitarteko kopia "
                                              "kopuru bat: ez da ezer inprimatzen.")
                                   .arg(p_strParametro, strTexto)
                             : QStringLiteral("El valor '%2' del parámetro %1 no es un número de copias de 0 "
                                              "a 99: no se imprime nada.")
                                   .arg(p_strParametro, strTexto);
    Principal::Informar(p_strMotivo, QStringLiteral("Obtener Salidas"));
    return false;
}

// Does everything that can refuse the run before a page is printed: it reads the copy counts, asks
// the printer and makes the barcodes. Results stay in m_intInteresado, m_intAdministracion and
// each declaration's picture list, for booObtenerSalidas to use. A false return gives the reason
// in p_strMotivo, or leaves it empty when an entry added to p_colErrores already tells it.
bool clsPresentacion::booPrepararSalidas(Coleccion& p_colErrores, QString& p_strMotivo) {
    // Cleared first, so that no early return or exception leaves an earlier preparation looking
    // valid.
    m_booSalidasPreparadas = false;
    p_strMotivo.clear();
    try {
        if (!clsGestorParametros) throw std::runtime_error("Sin gestor de parámetros.");
        QString strMotivoInt, strMotivoAdm;
        // Both parameters are read before either result is tested, so two wrong values are both
        // shown to the user in one go. Only one reason is returned, and the interested party's
        // comes first.
        const bool booInteresado = booLeerCopias(QStringLiteral("COP_INT"), m_intInteresado, strMotivoInt);
        const bool booAdministracion =
            booLeerCopias(QStringLiteral("COP_ADM"), m_intAdministracion, strMotivoAdm);
        if (!booInteresado || !booAdministracion) {
            p_strMotivo = !booInteresado ? strMotivoInt : strMotivoAdm;
            return false;
        }
        // One administration copy at most: the office takes one set of barcodes and labels.
        if (m_intAdministracion > 1) m_intAdministracion = 1;
        // A printer that cannot take a job would leave volumes without their forms.
        if (m_intAdministracion + m_intInteresado > 0 && clsProcesadorImpresion &&
            !clsProcesadorImpresion->booImpresoraDisponible(p_strMotivo)) {
            Principal::Informar(p_strMotivo, QStringLiteral("Obtener Salidas"));
            return false;
        }
        // Only the administration copy carries barcodes: each declaration's are made now, once,
        // so that one too large refuses the run before any volume, page or label.
        bool booBien = true;
        if (m_intAdministracion == 1) {
            for (const Variante& v : colDeclaraciones) {
                const auto dec = v.objComo<clsDeclaracion>();
                if (!dec) throw std::runtime_error("Declaración sin sus servicios.");
                // The count before the call shows whether the call added an error entry of its
                // own. If it goes from 2 to 3, the entry speaks for the failure and no general
                // reason is written.
                const int32_t lngEntradas = p_colErrores.Count();
                QString strCausa;
                // A failure does not end the loop. The remaining declarations are still tried, so
                // the user gets the error entries of all the oversized ones from a single attempt,
                // while p_strMotivo keeps only the first general reason.
                if (!booCodigosDeclaracion(*dec, p_colErrores, strCausa)) {
                    booBien = false;
                    // A "993" says it itself.
                    if (p_strMotivo.isEmpty() && p_colErrores.Count() == lngEntradas) {
                        p_strMotivo =
                            (T::UCase(clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))) == u"E"
                                 ? QStringLiteral("ezin izan dira %1 aitorpenaren barra-kodeak egin")
                                 : QStringLiteral("no se han podido hacer los códigos de barras de la "
                                                  "declaración %1"))
                                .arg(dec->strReferencia());
                        // What stopped them (a full temporary folder), as the barcode library said it.
                        if (!strCausa.isEmpty()) p_strMotivo += QStringLiteral(": ") + strCausa;
                    }
                }
                // The window's events, once a declaration: it stays drawn while the codes are made.
                QCoreApplication::processEvents();
            }
        }
        // Declarations that succeeded before or after the failed one already have pictures on
        // disk. No page will take them over once the run is refused, so they are deleted here.
        if (!booBien) {
            // A run refused leaves none of its pictures behind.
            for (const Variante& v : colDeclaraciones)
                if (const auto dec = v.objComo<clsDeclaracion>()) dec->BorrarImagenesPDF();
        }
        // From here on booObtenerSalidas may rely on the counts and pictures without preparing
        // again.
        m_booSalidasPreparadas = booBien;
        return booBien;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Obtener Salidas"));
        p_strMotivo = QString::fromUtf8(e.what());
        return false;
    }
}

// Prints in a fixed order: administration forms, diskette labels, interested party's copies, each
// closed as a separate job. A step that fails makes the final result false but does not hold back
// the steps after it. The labels use the number of volumes in intTotalDiscos, so the volumes have
// to be written before this is called.
bool clsPresentacion::booObtenerSalidas(bool p_booExistePresentador, Coleccion& p_colErrores) {
    bool booBien = true;
    // Turns both a false result and an exception into booBien = false. Each step needs its own
    // call: if two shared one, an exception in the first would skip the second.
    const auto Paso = [&](const auto& p_fn) {
        try {
            if (!p_fn()) booBien = false;
        } catch (const std::exception& e) {
            Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Obtener Salidas"));
            booBien = false;
        }
    };
    // The bar goes back to zero before the new stage's code is shown, because each stage shares
    // out its own 100.
    const auto Progreso0 = [&](const char* szCodigo) {
        Paso([&] {
            if (!clsGestorProgreso) throw std::runtime_error("Sin ventana de progreso.");
            clsGestorProgreso->curProgreso(Moneda::Cero());
            ActualizarVentanaProgreso(QString::fromLatin1(szCodigo), 0, QString(), QString());
            return true;
        });
    };
    // The exception for a missing processor is meant to be raised inside Paso, which shows it and
    // records the failure. Calling this outside Paso would let it leave the method.
    const auto Impresora = [&]() -> ZJM05_GESIMP::ClsProcesadorImpresion& {
        if (!clsProcesadorImpresion) throw std::runtime_error("Sin procesador de impresión.");
        return *clsProcesadorImpresion;
    };

    // A caller can prepare beforehand to learn of a refusal before it writes anything. If it has
    // not done so, the preparation is made here, and a refusal returns with nothing printed.
    if (!m_booSalidasPreparadas) {
        QString strMotivo;
        if (!booPrepararSalidas(p_colErrores, strMotivo)) return false;
    }
    const int16_t intInteresado = m_intInteresado, intAdministracion = m_intAdministracion;
    Progreso0("400");
    ActualizarVentanaProgreso(QStringLiteral("401"), 0, QString(), QString());

    const int32_t lngPaginas = intNumeroDeclaracionProceso() + (p_booExistePresentador ? 1 : 0);
    if (intAdministracion == 1) {
        // Each form moves the bar by one share of the copy: four declarations and a submitter's
        // page make 5 pages, so the step is 20.
        const int32_t lngPasoCopia = lngPaso(lngPaginas);
        Paso([&] {
            Impresora().booInicializarImpresora();
            return true;
        });
        if (p_booExistePresentador) {
            ActualizarVentanaProgreso(QStringLiteral("401"), lngPasoCopia, QStringLiteral("846"),
                                      strReferencia());
            Paso([&] { return booImprimirPresentador(true); });
        }
        Paso([&] { return booImprimirDeclaraciones(true, lngPasoCopia); });
        // The forms are closed as a job before the printer is set up again for the labels. Without
        // this the labels would join the job of the forms.
        Paso([&] { return booFinalizarTrabajo(); });
        Progreso0("404");
        Paso([&] {
            Impresora().booInicializarImpresora();
            return true;
        });
        Paso([&] { return booImprimirEtiquetas(p_booExistePresentador); });
        Paso([&] { return booFinalizarTrabajo(); });
    }

    Progreso0("402");
    if (intInteresado >= 1) {
        // Here the 100 is shared among the pages of all the copies: 5 pages in 2 copies make 10
        // parts, so the step is 10.
        const int32_t lngPasoCopia = lngPaso(lngPaginas * intInteresado);
        Paso([&] {
            Impresora().booInicializarImpresora();
            return true;
        });
        for (int16_t i = 1; i <= intInteresado; ++i) {
            // The submission is whole by now (volumes, administration copy, labels): a cancel in the
            // progress window spares the interested party's copies not yet begun.
            if (clsGestorProgreso && clsGestorProgreso->booCancelado()) break;
            if (p_booExistePresentador) {
                ActualizarVentanaProgreso(QStringLiteral("402"), lngPasoCopia, QStringLiteral("846"),
                                          strReferencia());
                Paso([&] { return booImprimirPresentador(false); });
            }
            Paso([&] { return booImprimirDeclaraciones(false, lngPasoCopia); });
            // Each copy is a job of its own.
            Paso([&] { return booFinalizarTrabajo(); });
        }
    }
    // The preparation serves one printing only. booCalcularBMP has handed the pictures over to
    // pages that delete them, so another run must make its barcodes again.
    m_booSalidasPreparadas = false;
    return booBien;
}

// Fills a new "DEC_Z83" sheet for this copy but writes the province name and the totals straight
// into the submitter's own record. Those values stay there afterwards, and the administration's
// declaration pages and the labels take their fields from that same record.
bool clsPresentacion::booImprimirPresentador(bool p_booAdministracion) {
    bool booBien = true;
    try {
        if (!clsGestorObjetos || !clsGestorParametros) throw std::runtime_error("Sin gestor de objetos.");
        const auto& g = *clsGestorObjetos;
        // A field that is refused makes the result false, yet the page goes on and is printed with
        // the other fields.
        const auto Poner = [&](const QString& p_strObjeto, const QString& p_strPropiedad, const Variante& p_v,
                               Coleccion& p_rec) {
            if (!g.AsignarValor(p_strObjeto, p_strPropiedad, p_v, p_rec)) booBien = false;
        };
        Coleccion colHoja;
        if (!FuncionesEspecialesObjetos::booAgregarObjeto(g, kDEC_Z83, colHoja)) return false;
        Coleccion& hoja = *colRegistroExigido(colHoja, kDEC_Z83);
        Coleccion& presentador = *colRegistroExigido(objPresentador.colValores, kPRESENTADOR);

        Poner(kDEC_Z83, QStringLiteral("COL_PRESENTADOR"), strX(true), hoja);
        Poner(kDEC_Z83, QStringLiteral("COL_RETENEDOR"), strX(false), hoja);
        Poner(kDEC_Z83, QStringLiteral("EJ_ADMON"), strX(p_booAdministracion), hoja);
        Poner(kDEC_Z83, QStringLiteral("EJ_INTERESADO"), strX(!p_booAdministracion), hoja);
        const QString strTitulo = p_booAdministracion ? kTITULO_ADMINISTRACION : kTITULO_INTERESADO;

        // The province table is searched with a two-digit text, so code 1 is looked up as "01".
        // When there is no description, the record keeps whatever province name it had.
        int32_t lngProvincia = 0;
        g.RecuperarValor(kPRESENTADOR, QStringLiteral("PROVINCIA_COD"), lngProvincia, presentador);
        QString strProvincia;
        if (clsProvincias &&
            clsProvincias->booObtenerDescripcion(
                QStringLiteral("%1").arg(lngProvincia, 2, 10, QLatin1Char('0')), strProvincia))
            Poner(kPRESENTADOR, QStringLiteral("PROVINCIA"), strProvincia, presentador);

        QString strFirma;
        g.RecuperarValor(kPRESENTADOR, QStringLiteral("IMP_FIRMA"), strFirma, presentador);
        Poner(kDEC_Z83, QStringLiteral("IMP_FIRMA"), strFirma, hoja);
        Poner(kPRESENTADOR, QStringLiteral("IMP_TOT_PER_IMPORTE"), curTotal_Percepciones(), presentador);
        Poner(kPRESENTADOR, QStringLiteral("IMP_TOT_RET_ING_CUENTA"), curTotal_Retenciones(), presentador);
        Poner(kDEC_Z83, QStringLiteral("SELLO"), strSelloDigital, hoja);
        Poner(kDEC_Z83, QStringLiteral("VERSION"),
              ConversionesRegistro::strVersionImpreso(*clsGestorParametros,
                                                      ConversionesRegistro::strSUFIJO_VERSION),
              hoja);
        // The postal code is stored as a number, which loses a leading zero: 1234 is printed as
        // "01234". Zero means there is no code, and the field is left blank instead of showing
        // "00000".
        int32_t lngCP = 0;
        g.RecuperarValor(kPRESENTADOR, QStringLiteral("CP"), lngCP, presentador);
        Poner(kDEC_Z83, QStringLiteral("CP_IMP"),
              lngCP == 0 ? QString() : QStringLiteral("%1").arg(lngCP, 5, 10, QLatin1Char('0')), hoja);

        Coleccion colMAC;
        // Both calls add to the same collection, so page "Z8311" receives the submitter's fields
        // and the sheet's fields together.
        if (!g.booObtenerMAC_IMP(presentador, kPRESENTADOR, colMAC, false, QStringLiteral("C")))
            booBien = false;
        if (!g.booObtenerMAC_IMP(hoja, kDEC_Z83, colMAC, false, QStringLiteral("C"))) booBien = false;
        if (!booImprimir(colMAC, QStringLiteral("Z8311"), strTitulo)) booBien = false;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Imprimir Presentador"));
        booBien = false;
    }
    return booBien;
}

// Prints one form per declaration, plus a barcode page in the administration copy. The try block
// is inside the loop, so a declaration that raises an exception is reported and the next one is
// still printed.
bool clsPresentacion::booImprimirDeclaraciones(bool p_booAdministracion, int32_t p_lngPaso) {
    bool booBien = true;
    const QString strTitulo = p_booAdministracion ? kTITULO_ADMINISTRACION : kTITULO_INTERESADO;
    const bool booVarias = colDeclaraciones.Count() > 1;
    for (const Variante& v : colDeclaraciones) {
        try {
            const auto dec = v.objComo<clsDeclaracion>();
            if (!dec || !clsGestorObjetos || !clsGestorParametros)
                throw std::runtime_error("Declaración sin sus servicios.");
            const auto& g = *clsGestorObjetos;
            const auto Poner = [&](const QString& p_strObjeto, const QString& p_strPropiedad,
                                   const Variante& p_v, Coleccion& p_rec) {
                if (!g.AsignarValor(p_strObjeto, p_strPropiedad, p_v, p_rec)) booBien = false;
            };
            Coleccion colMAC, colPDF;
            // The form prints the withholder's province and municipality as its "CP": a copy takes
            // it, so that the labels still print the withholder's postal code.
            Coleccion retenedor = *colRegistroExigido(dec->objDeclarante.colValores, kRETENEDOR);
            // This is the declaration's own record, not a copy, and it serves the administration
            // copy and then each interested party's copy. Marks must therefore be written even
            // when blank, or an "X" from the previous copy would be printed again.
            Coleccion& declaracion = *colRegistroExigido(dec->objDeclarante.colValores, kDEC_Z83);

            ActualizarVentanaProgreso(p_booAdministracion ? QStringLiteral("401") : QStringLiteral("402"),
                                      p_lngPaso, QStringLiteral("846"), dec->strReferencia());
            if (!g.booCrearObjeto(kPDFZ83, colPDF)) throw std::runtime_error("No se ha podido crear PDFZ83.");
            // Set before booCalcularBMP puts in any path, so that an exception later on still
            // deletes the pictures. They go at the end of this turn of the loop, so both pages
            // that use them must be printed within it.
            const BorradoImagenes borrado(g, colPDF);

            QString strComplementaria, strSustitutiva;
            g.RecuperarValor(kRETENEDOR, QStringLiteral("COMPLEMENTARIA"), strComplementaria, retenedor);
            g.RecuperarValor(kRETENEDOR, QStringLiteral("SUSTITUTIVA"), strSustitutiva, retenedor);
            // The two tests are independent and the second one wins: a record with both "C" and
            // "S" ends with DEC_SUST marked and DEC_COMP blank. With neither letter, both boxes
            // keep what the record already held.
            if (T::UCase(strComplementaria) == u"C") {
                Poner(kDEC_Z83, QStringLiteral("DEC_COMP"), strX(true), declaracion);
                Poner(kDEC_Z83, QStringLiteral("DEC_SUST"), strX(false), declaracion);
            }
            if (T::UCase(strSustitutiva) == u"S") {
                Poner(kDEC_Z83, QStringLiteral("DEC_COMP"), strX(false), declaracion);
                Poner(kDEC_Z83, QStringLiteral("DEC_SUST"), strX(true), declaracion);
            }
            Poner(kDEC_Z83, QStringLiteral("SELLO"), strSelloDigital, declaracion);

            int32_t lngProvincia = 0, lngMunicipio = 0;
            g.RecuperarValor(kRETENEDOR, QStringLiteral("PROVINCIA_COD"), lngProvincia, retenedor);
            g.RecuperarValor(kRETENEDOR, QStringLiteral("MUNICIPIO_COD"), lngMunicipio, retenedor);
            // Province 1 and municipality 23 give "01023". CP takes the number 1023, without its
            // leading zero, so CP_IMP gets the text as well. With province 0 neither field is
            // written.
            if (lngProvincia != 0) {
                const QString strCP = QStringLiteral("%1%2")
                                          .arg(lngProvincia, 2, 10, QLatin1Char('0'))
                                          .arg(lngMunicipio, 3, 10, QLatin1Char('0'));
                Poner(kRETENEDOR, QStringLiteral("CP"), strCP.toInt(), retenedor);
                Poner(kDEC_Z83, QStringLiteral("CP_IMP"), strCP, declaracion);
            }
            Poner(kDEC_Z83, QStringLiteral("EJ_ADMON"), strX(p_booAdministracion), declaracion);
            Poner(kDEC_Z83, QStringLiteral("EJ_INTERESADO"), strX(!p_booAdministracion), declaracion);
            // The kind of submission depends on the number of declarations in the run, not on
            // whether there is a submitter: one is marked as individual, two or more as
            // collective.
            if (booVarias) {
                Poner(kDEC_Z83, QStringLiteral("INDIVIDUAL"), strX(false), declaracion);
                Poner(kDEC_Z83, QStringLiteral("COL_RETENEDOR"), strX(true), declaracion);
                Poner(kDEC_Z83, QStringLiteral("COL_PRESENTADOR"), strX(false), declaracion);
            } else {
                Poner(kDEC_Z83, QStringLiteral("INDIVIDUAL"), strX(true), declaracion);
                Poner(kDEC_Z83, QStringLiteral("COL_RETENEDOR"), strX(false), declaracion);
            }
            Poner(kDEC_Z83, QStringLiteral("VERSION"),
                  ConversionesRegistro::strVersionImpreso(*clsGestorParametros,
                                                          ConversionesRegistro::strSUFIJO_VERSION),
                  declaracion);
            // Must come before the fields are gathered below, since it puts the picture paths into
            // colPDF. If it fails, the form is still printed and only the result becomes false.
            if (p_booAdministracion && !booCalcularBMP(*dec, colPDF)) booBien = false;

            if (!g.booObtenerMAC_IMP(retenedor, kRETENEDOR, colMAC, false, QStringLiteral("C")))
                booBien = false;
            if (!g.booObtenerMAC_IMP(declaracion, kDEC_Z83, colMAC, false, QStringLiteral("C")))
                booBien = false;
            if (p_booAdministracion) {
                if (!g.booObtenerMAC_IMP(colPDF, kPDFZ83, colMAC, false, QStringLiteral("C")))
                    booBien = false;
                if (!g.booObtenerMAC_IMP(*colRegistroExigido(objPresentador.colValores, kPRESENTADOR),
                                         kPRESENTADOR, colMAC, false, QStringLiteral("C")))
                    booBien = false;
            }
            if (!booImprimir(colMAC, QStringLiteral("Z8301"), strTitulo)) booBien = false;
            if (p_booAdministracion) {
                QString strPrimera;
                // The first block's path stands for the whole barcode: booCalcularBMP empties the
                // paths when one cannot be stored, so a partial set does not reach page "Z8302".
                // That page reuses the fields already gathered for the form.
                g.RecuperarValor(kPDFZ83, strPropiedadBloque(1), strPrimera, colPDF);
                if (!strPrimera.isEmpty() && !booImprimir(colMAC, QStringLiteral("Z8302"), strTitulo))
                    booBien = false;
            }
        } catch (const std::exception& e) {
            Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Imprimir Declaración"));
            booBien = false;
        }
    }
    return booBien;
}

// Makes one declaration's barcode pictures and leaves their paths in lstImagenesPDF until
// booCalcularBMP takes them. A failure of the builder returns its reason in p_strMotivo; an
// exception is shown to the user here and leaves p_strMotivo as it was.
bool clsPresentacion::booCodigosDeclaracion(clsDeclaracion& p_objDeclaracion, Coleccion& p_colErrores,
                                            QString& p_strMotivo) {
    p_strMotivo.clear();
    try {
        // Clears the results of an earlier preparation. The paths below are appended, so without
        // this a second attempt would add its blocks after the old ones.
        p_objDeclaracion.BorrarImagenesPDF();
        clsPDF objPDF;
        // The copy left for whoever looks into the run: the user's alone, written whole; no stale
        // copy of another declaration stays when it cannot be made.
        const QString strCopia = QDir(Plataforma::strCarpetaPrograma()).filePath(kCOPIA_PDF);
        if (!Principal::booCopiar(p_objDeclaracion.strFicheroPDF, strCopia)) QFile::remove(strCopia);

        // The pictures are needed long after objPDF is gone, when the form is printed, so the
        // builder must not delete them. From then on the declaration answers for them.
        objPDF.setBooBorrarBMPsCreados(false);
        objPDF.setIntNum_Maximo_Bloques(intMAX_BLOQUES);
        objPDF.setIntFormato(intFORMATO_PDF);
        // This declaration's blocks carry one File ID, another than the other declarations' of the run.
        objPDF.setStrIdFichero(clsPDF::strIdFichero(strSelloDigital, p_objDeclaracion.intNumeroDeclaracion));
        objPDF.setStrNF_Origen(p_objDeclaracion.strFicheroPDF);
        bool booRC = true;
        if (!objPDF.booGenerar(booRC)) {
            // Only the excess of blocks becomes an entry in the error list. Other failures, such
            // as a file that cannot be written, are told through p_strMotivo alone.
            if (objPDF.intError() == intERROR_DEMASIADOS_BLOQUES) {
                // Too large for the blocks of one form: a serious fault of this declaration.
                clsGestorErrores->booActualizarColeccionErrores(
                    p_objDeclaracion.intNumeroDeclaracion, QStringLiteral("993"), QStringLiteral("GRV"),
                    strMensaje(QStringLiteral("993"), QStringLiteral("GRV")),
                    p_objDeclaracion.strReferencia(), p_colErrores);
            }
            p_strMotivo = objPDF.strMotivoError();
            return false;
        }
        for (int16_t i = 1; i <= objPDF.intNum_Bloques(); ++i)
            p_objDeclaracion.lstImagenesPDF << objPDF.strNF_Bloque(i);
        // Set only after every path is in the list, because booCalcularBMP takes this flag as
        // proof that the set is complete.
        p_objDeclaracion.booCodigosHechos = true;
        return true;
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Calcular BMP"));
        return false;
    }
}

// Hands the pictures made by booCodigosDeclaracion over to the page's record. It returns false
// without a message when the codes have not been made, and works once per preparation, as it
// empties the list and clears the flag.
bool clsPresentacion::booCalcularBMP(clsDeclaracion& p_objDeclaracion, Coleccion& p_colPDF) {
    bool booBien = true;
    try {
        if (!clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        if (!p_objDeclaracion.booCodigosHechos) return false;
        // The pictures are the page's now: they go with it (BorradoImagenes).
        const QStringList lstImagenes = std::exchange(p_objDeclaracion.lstImagenesPDF, QStringList());
        p_objDeclaracion.booCodigosHechos = false;
        for (qsizetype i = 0; i < lstImagenes.size(); ++i) {
            if (!clsGestorObjetos->AsignarValor(kPDFZ83, strPropiedadBloque(static_cast<int16_t>(i + 1)),
                                                Variante(lstImagenes[i]), p_colPDF))
                booBien = false;
        }
        if (!booBien) {
            // A barcode missing a block could never be read back: none is printed, and the pictures go.
            for (qsizetype i = 0; i < lstImagenes.size(); ++i) {
                QFile::remove(lstImagenes[i]);
                // The paths are emptied as well as the files deleted: the empty first path is what
                // makes booImprimirDeclaraciones leave out the barcode page.
                clsGestorObjetos->AsignarValor(kPDFZ83, strPropiedadBloque(static_cast<int16_t>(i + 1)),
                                               Variante(QString()), p_colPDF);
            }
        }
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Calcular BMP"));
        booBien = false;
    }
    return booBien;
}

// Prints one label for each volume in intTotalDiscos; with none, the loop does not run. The
// address and record count come from the submitter if there is one, on page "Z8303", and otherwise
// from the first declaration, on page "Z8305".
bool clsPresentacion::booImprimirEtiquetas(bool p_booPresentador) {
    bool booBien = true;
    try {
        if (!clsGestorObjetos) throw std::runtime_error("Sin gestor de objetos.");
        const auto& g = *clsGestorObjetos;
        Coleccion colEtiqueta;
        if (!FuncionesEspecialesObjetos::booAgregarObjeto(g, kOTROS, colEtiqueta)) return false;
        Coleccion& otros = *colRegistroExigido(colEtiqueta, kOTROS);

        std::shared_ptr<Coleccion> colDireccion;
        QString strDireccion;
        QString strPagina;
        // The count starts at 1 and the totals are added to it: 40 and 3 in the submitter's record
        // give 44, while a lone declaration with 40 gives 41. It is kept in 64 bits so that adding
        // two large 32-bit totals cannot overflow before the limit is tested.
        int64_t lngRegistros = 1;
        if (p_booPresentador) {
            strPagina = QStringLiteral("Z8303");
            colDireccion = colRegistroExigido(objPresentador.colValores, kPRESENTADOR);
            int32_t lngPerceptores = 0, lngRetenedores = 0;
            g.RecuperarValor(kPRESENTADOR, QStringLiteral("TOT_PERCEPTORES"), lngPerceptores, *colDireccion);
            g.RecuperarValor(kPRESENTADOR, QStringLiteral("TOT_RETENEDORES"), lngRetenedores, *colDireccion);
            lngRegistros += int64_t{lngPerceptores} + lngRetenedores;
        } else {
            strPagina = QStringLiteral("Z8305");
            const auto dec =
                colDeclaraciones.booVacia() ? nullptr : colDeclaraciones.Item(1).objComo<clsDeclaracion>();
            if (!dec) throw std::runtime_error("No hay ninguna declaración para las etiquetas.");
            colDireccion = colRegistroExigido(dec->objDeclarante.colValores, kRETENEDOR);
            int32_t lngPerceptores = 0;
            g.RecuperarValor(kDEC_Z83, QStringLiteral("TOT_PER"), lngPerceptores,
                             *colRegistroExigido(dec->objDeclarante.colValores, kDEC_Z83));
            lngRegistros += lngPerceptores;
        }
        // Tested before the cast to 32 bits below, which would otherwise change a larger number
        // without notice.
        if (lngRegistros > INT32_MAX) throw std::runtime_error("Demasiados registros para la etiqueta.");
        if (!g.AsignarValor(kOTROS, QStringLiteral("TOTAL_REGISTROS"),
                            Variante(static_cast<int32_t>(lngRegistros)), otros))
            booBien = false;
        if (!g.AsignarValor(kOTROS, QStringLiteral("SELLO"), Variante(strSelloDigital), otros))
            booBien = false;
        strDireccion = FuncionesEspecialesObjetos::strCalcularDireccionEtiquetas(*this, p_booPresentador);
        if (!g.AsignarValor(kOTROS, QStringLiteral("DIR_ETIQUETA"), Variante(strDireccion), otros))
            booBien = false;

        const int16_t n = intTotalDiscos;
        const int32_t lngPasoDisco = lngPaso(n);
        for (int16_t i = 1; i <= n; ++i) {
            ActualizarVentanaProgreso(QStringLiteral("404"), lngPasoDisco, QStringLiteral("846"), QString());
            // With three volumes the labels read "1/3", "2/3" and "3/3". The same record is used
            // for them all, and only this field changes from one to the next.
            if (!g.AsignarValor(kOTROS, QStringLiteral("DISCO_DE_DISCOS"),
                                Variante(QString::number(i) + u'/' + QString::number(n)), otros))
                booBien = false;
            // A new collection for each label, so that the fields of the previous volume are not
            // carried into this one.
            Coleccion colMAC;
            // The name must match the record chosen for colDireccion above: the submitter's with
            // "Z8303", the withholder's with "Z8305".
            const QString strObjeto = p_booPresentador ? kPRESENTADOR : kRETENEDOR;
            if (!g.booObtenerMAC_IMP(*colDireccion, strObjeto, colMAC, false, QStringLiteral("C")))
                booBien = false;
            if (!g.booObtenerMAC_IMP(otros, kOTROS, colMAC, false, QStringLiteral("C"))) booBien = false;
            if (!booImprimir(colMAC, strPagina, kTITULO_ETIQUETAS)) booBien = false;
        }
    } catch (const std::exception& e) {
        Principal::Informar(QString::fromUtf8(e.what()), QStringLiteral("Imprimir Etiquetas"));
        booBien = false;
    }
    return booBien;
}

} // namespace ZJMZ8305
