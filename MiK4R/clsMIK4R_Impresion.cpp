// The last steps of a validated certificate: its computed values, its barcode and its printed
// copies.
#include "Carpetas.h"
#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "FuncionesBasicas.h"
#include "FuncionesBasicasMI.h"
#include "LineaDatos.h"
#include "Texto.h"
#include "VersionImpreso.h"
#include "clsDeclaracion.h"
#include "clsFicheroTemporal.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsMIK4R.h"
#include "clsPDF.h"
#include "clsProcesadorFicheros.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <exception>
#include <stdexcept>

namespace ZJMK4R05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// Each of these texts serves twice: as the key of a record in the certificate's values, for
// RegistroDe, and as the object name given to AsignarValor and RecuperarValor. Both uses in one
// call must name the same object.
const QString strDECLARANTE = QStringLiteral("DECLARANTE");
const QString strDECK4R = QStringLiteral("DECK4R");
const QString strOTROS = QStringLiteral("OTROS");

// The handlers below turn an exception into this box and a result, so a failed step does not throw
// at its caller; the title tells the user which step stopped.
void Informar(const QString& p_strTexto, const QString& p_strTitulo) {
    Plataforma::MsgBox(p_strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       p_strTitulo);
}

} // namespace

// Called on a fresh task before it collects any values, so that it works with this certificate's
// number and managers. A manager that is null here is handed on as null.
void clsMIK4R::PrepararDeclaracion(clsDeclaracion& p_dec) const {
    p_dec.intNumeroDeclaracionProceso(m_lngNumero);
    p_dec.clsGestorErrores = clsGestorErrores;
    p_dec.clsGestorMensajes = clsGestorMensajes;
    p_dec.clsGestorObjetos = clsGestorObjetos;
    p_dec.clsGestorParametros = clsGestorParametros;
}

// Only an exact capital "S" counts; without a parameter manager the answer is false, the same as
// for "N".
bool clsMIK4R::booOrigenQVS() const {
    if (!clsGestorParametros) return false;
    return ZJ05_ZERARUVI40::FuncionesBasicas::INI_strLeerString(
               clsGestorParametros->strFicheroParametros, QStringLiteral("Parametros"), QStringLiteral("QVS"),
               QStringLiteral("N")) == u"S";
}

// ---- Computed values

bool clsMIK4R::booObtenerValoresCalculados(Coleccion& p_colDEC_Valores, bool p_booQVS) {
    const QString strTitulo = QStringLiteral("Obtener Valores Calculados");
    // Starts true and is only ever lowered, so one failed value makes the whole result false even
    // when the later ones succeed. Inside this method Paso is the lambda below, not the member of
    // that name.
    bool booBien = true;
    // Each value on its own: a failure leaves the next ones to be computed.
    const auto Paso = [&](const std::function<void()>& p_fn) {
        try {
            // Checked inside the try, so a missing manager ends as a message and a false result
            // instead of a null pointer used by the step.
            if (!clsGestorObjetos) throw std::runtime_error("El certificado no tiene su gestor de objetos.");
            p_fn();
        } catch (const std::exception& e) {
            Informar(QString::fromUtf8(e.what()), strTitulo);
            booBien = false;
        }
    };
    // The digit is stored alone as "ORIGEN" and again as the start of "ORIGEN_RANGO", so both
    // values come from this one choice.
    const QString strOrigen = p_booQVS ? QStringLiteral("1") : QStringLiteral("2");
    Paso([&] {
        clsGestorObjetos->AsignarValor(strOTROS, QStringLiteral("ORIGEN"), Variante(strOrigen),
                                       *clsDeclaracion::RegistroDe(p_colDEC_Valores, strOTROS));
    });
    Paso([&] {
        int32_t lngEjercicio = 0;
        clsGestorObjetos->RecuperarValor(strDECK4R, QStringLiteral("EJERCICIO"), lngEjercicio,
                                         *clsDeclaracion::RegistroDe(p_colDEC_Valores, strDECK4R));
        // With origin "2" and "EJERCICIO" 2023 the value is "2-2023".
        clsGestorObjetos->AsignarValor(strOTROS, QStringLiteral("ORIGEN_RANGO"),
                                       Variante(strOrigen + u'-' + QString::number(lngEjercicio)),
                                       *clsDeclaracion::RegistroDe(p_colDEC_Valores, strOTROS));
    });
    Paso([&] {
        int32_t lngCP = 0;
        clsGestorObjetos->RecuperarValor(strDECLARANTE, QStringLiteral("CP"), lngCP,
                                         *clsDeclaracion::RegistroDe(p_colDEC_Valores, strDECLARANTE));
        // The code was read as a number and has lost its leading zero, so it is padded back to
        // five digits before it is cut. 1001 becomes "01001", which gives 1 and 1; 48013 gives 48
        // and 13. Without the padding, 1001 would be cut as "10" and "01".
        const QString strCP = QString::number(lngCP).rightJustified(5, u'0');
        const auto rec = clsDeclaracion::RegistroDe(p_colDEC_Valores, strOTROS);
        clsGestorObjetos->AsignarValor(strOTROS, QStringLiteral("CP_PROVINCIA"),
                                       Variante(strCP.left(2).toInt()), *rec);
        clsGestorObjetos->AsignarValor(strOTROS, QStringLiteral("CP_NUMERO"),
                                       Variante(strCP.mid(2, 3).toInt()), *rec);
    });
    Paso([&] {
        clsGestorObjetos->AsignarValor(strOTROS, QStringLiteral("MONEDA"), Variante(QStringLiteral("E")),
                                       *clsDeclaracion::RegistroDe(p_colDEC_Valores, strOTROS));
    });
    Paso([&] {
        // Only this value needs the parameters, so the check sits in its own step and their
        // absence does not stop the four before it. The result goes to "DECK4R", not to "OTROS"
        // like the others.
        if (!clsGestorParametros) throw std::runtime_error("El certificado no tiene sus parámetros.");
        clsGestorObjetos->AsignarValor(
            strDECK4R, QStringLiteral("IMP_VERSION"),
            Variante(ZJM05_GESMI::strVersionImpreso(*clsGestorParametros, QStringLiteral("2002"))),
            *clsDeclaracion::RegistroDe(p_colDEC_Valores, strDECK4R));
    });
    return booBien;
}

// ---- Barcode

void clsMIK4R::CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    // The copy holds the recipient's data: it is written for the user alone and put in place whole.
    QFile origen(p_strOrigen);
    // A source that cannot be opened leaves the target as it was.
    if (!origen.open(QIODevice::ReadOnly)) return;
    const QByteArray bytDatos = origen.readAll();
    QString strTemporal;
    if (!Plataforma::booCrearFicheroTemporal(QFileInfo(p_strDestino).absolutePath(), QStringLiteral("_$$"),
                                             strTemporal))
        return;
    QFile destino(strTemporal);
    // The flush matters for the result: bytes still in the buffer could fail to reach the disk
    // after write had reported them all, and a short file would then replace the good one.
    const bool booEscrito = destino.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                            destino.write(bytDatos) == bytDatos.size() && destino.flush();
    destino.close();
    // The temporary file was made in the target's own folder because a rename cannot cross file
    // systems. std::rename replaces an existing target on POSIX systems, where QFile::rename would
    // refuse. If the write or the rename failed, the temporary file goes and the old target stays.
    if (!booEscrito || std::rename(QFile::encodeName(strTemporal).constData(),
                                   QFile::encodeName(p_strDestino).constData()) != 0)
        QFile::remove(strTemporal);
}

void clsMIK4R::BorrarFichero(const QString& p_strRuta) {
    // The trim serves only the test: a path of blanks counts as empty, while any other is removed
    // exactly as given.
    if (T::Trim(p_strRuta).isEmpty()) return;
    QFile::remove(p_strRuta);
}

// Works in stages, each entered only while booBien holds: collect the values, form the record,
// write it to a temporary file, draw the picture from that file and store its path.
bool clsMIK4R::booObtenerFicheroPDF(Coleccion& p_colDEC_Valores, Coleccion& p_colPDF) {
    const QString strTitulo = QStringLiteral("Obtener Fichero PDF");
    bool booBien = true;
    // Declared outside the try so that the deletion at the end can reach it; it stays empty when
    // the work stopped before the file was made.
    QString strFicheroOrigen;
    // The reason is a member shared with the printing step, so one left by earlier work must not
    // be reported for this attempt.
    m_strFalloImpresion.clear();
    try {
        if (!clsProcesadorPDF || !clsGestorObjetos)
            throw std::runtime_error("El certificado no tiene el formato del código de barras.");
        Coleccion colMAC;
        {
            clsDeclaracion dec;
            PrepararDeclaracion(dec);
            if (!dec.booObtenerMAC_FIC(p_colDEC_Valores, colMAC)) booBien = false;
        }
        QString strRegistro;
        if (booBien) {
            strRegistro = clsProcesadorPDF->strMAC_FTO(QStringLiteral("PDFK4R"), colMAC);
            // An empty record (the format engine could not build it) or a failed conversion would
            // print a barcode that says nothing: the certificate fails instead.
            if (!strRegistro.isEmpty())
                strRegistro = ZJM05_GESMI::FuncionesBasicas::strCadenaHOST_OEM(strRegistro);
            if (strRegistro.isEmpty()) {
                Informar(QStringLiteral(
                             "No se ha podido formar el registro del código de barras del certificado."),
                         strTitulo);
                booBien = false;
            } else {
                // The record stays in p_colPDF even when a later stage fails and the method
                // returns false.
                p_colPDF.booAgregar(Variante(strRegistro), QStringLiteral("1"));
            }
        }
        if (booBien) {
            ZJ05_ZERARUVI40::clsFicheroTemporal tmp;
            strFicheroOrigen = tmp.strCrear();
            Coleccion colLineas;
            colLineas.booAgregar(Variante(strRegistro));
            ZJ05_VOZIDO::clsProcesadorFicheros procesador;
            // An empty path skips the writer, so its cause is empty too and the message stays
            // plain. Otherwise the cause goes in before the final full stop: "...barras." with the
            // cause "X" reads "...barras: X."
            if (strFicheroOrigen.isEmpty() || !procesador.booCOL_FTX(strFicheroOrigen, colLineas)) {
                // Without its data there is no barcode, and without the barcode no certificate.
                m_strFalloImpresion = Plataforma::strEnIdioma(
                    QStringLiteral("No se pueden escribir los datos del código de barras."),
                    QStringLiteral("Ezin dira barra-kodearen datuak idatzi."));
                // What stopped it (a full temporary folder), as the file writer said it.
                if (!procesador.strCausaEscritura().isEmpty())
                    m_strFalloImpresion.insert(m_strFalloImpresion.size() - 1,
                                               QStringLiteral(": ") + procesador.strCausaEscritura());
                booBien = false;
            }
        }
        if (booBien) {
            const QString strCarpeta =
                T::Trim(strCarpetaModulo).isEmpty() ? Plataforma::strCarpetaPrograma() : strCarpetaModulo;
            // A side copy only: CopiarFichero reports nothing, so its failure does not fail the
            // certificate. The picture is drawn from the temporary file, not from this copy.
            CopiarFichero(strFicheroOrigen, QDir(strCarpeta).filePath(QStringLiteral("QVSPDF.TXT")));
            clsPDF pdf;
            // The picture is needed after this object is gone: its path is stored in "OTROS", and
            // BorrarImagen deletes the file later.
            pdf.setBooBorrarBMPsCreados(false);
            // BorrarImagen deletes only "PDF_BMP_01", so raising this limit means extending it as
            // well.
            pdf.setIntNum_Maximo_Bloques(1);
            pdf.setIntFormato(24);
            // A certificate's blocks, should it ever take more than one, are told apart by an id of
            // its own: its reference and its number in the run.
            QString strReferencia;
            clsGestorObjetos->RecuperarValor(strDECK4R, QStringLiteral("IMP_REFERENCIA"), strReferencia,
                                             *clsDeclaracion::RegistroDe(p_colDEC_Valores, strDECK4R));
            pdf.setStrIdFichero(clsPDF::strIdFichero(strReferencia, m_lngNumero));
            pdf.setStrNF_Origen(strFicheroOrigen);
            bool booRC = true;
            if (!pdf.booGenerar(booRC)) {
                // A picture not written whole would print a barcode that cannot be read.
                m_strFalloImpresion = pdf.strMotivoError();
                booBien = false;
            } else {
                const auto rec = clsDeclaracion::RegistroDe(p_colDEC_Valores, strOTROS);
                // The block number is padded to two digits: block 1 goes to "PDF_BMP_01", block 12
                // would go to "PDF_BMP_12".
                for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i)
                    clsGestorObjetos->AsignarValor(
                        strOTROS, QStringLiteral("PDF_BMP_%1").arg(i, 2, 10, QLatin1Char('0')),
                        Variante(pdf.strNF_Bloque(i)), *rec);
            }
        }
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        booBien = false;
    }
    // Reached after a success, a failed stage or a caught exception, so the certificate's data
    // does not stay behind in the temporary file.
    BorrarFichero(strFicheroOrigen);
    return booBien;
}

// ---- Printing

bool clsMIK4R::booImprimirDeclaracion(Coleccion& p_colDEC_Valores, const QString& p_strIdioma) {
    const QString strTitulo = Plataforma::strEnIdioma(QStringLiteral("Imprimir Declaración"),
                                                      QStringLiteral("Aitorpena inprimatu"));
    bool booBien = true;
    m_strFalloImpresion.clear();
    try {
        if (!clsGestorParametros || !clsGestorObjetos || !ClsProcesadorImpresion)
            throw std::runtime_error("El certificado no tiene su procesador de impresión.");
        // Kept as text so that the message can quote exactly what was set, blanks at the ends
        // aside.
        const QString strCopias = T::Trim(clsGestorParametros->strParametro(QStringLiteral("COP_ADM")));
        int16_t intCopias = 0;
        if (!ZJM05_GESMI::LineaDatos::booCopias(strCopias, intCopias)) {
            m_strFalloImpresion =
                (T::UCase(clsGestorParametros->strParametro(QStringLiteral("IDIOMA"))) == u"E"
                     ? QStringLiteral("'%1' kopia kopurua ez da 0tik 99ra bitarteko zenbaki oso bat.")
                     : QStringLiteral("el número de copias '%1' no es un número entero de 0 a 99."))
                    .arg(strCopias);
            // A fault of the run, not of this certificate: told once, each certificate failing all the same.
            if (!pbooCopiasAvisadas || !*pbooCopiasAvisadas) Informar(m_strFalloImpresion, strTitulo);
            // The flag belongs to the caller and outlives this certificate: the next one sharing
            // it still fails but opens no second box.
            if (pbooCopiasAvisadas) *pbooCopiasAvisadas = true;
            booBien = false;
        }
        // Zero copies is a valid request: nothing is collected or printed and the result stays
        // true unless closing the job fails.
        if (intCopias > 0) {
            Coleccion colMAC;
            {
                clsDeclaracion dec;
                PrepararDeclaracion(dec);
                if (!dec.booObtenerMAC_IMP(p_colDEC_Valores, colMAC)) booBien = false;
            }
            // A cancel seen here leaves the pages out without lowering the result.
            if (booBien && !booCancelado()) {
                const bool booEuskera = p_strIdioma == u"E";
                const QString strPagina = booEuskera ? QStringLiteral("1002") : QStringLiteral("1001");
                const QString strTituloPagina = booEuskera ? QStringLiteral("Mod. K4R - Administrazioa ")
                                                           : QStringLiteral("Mod. K4R - Administración ");
                // Every copy is a page of the same job, so 3 copies make three calls. The job's
                // state is tested before each one, and a failure stops the remaining copies.
                for (int i = 0; i < intCopias && !ClsProcesadorImpresion->booTrabajoFallido(); ++i)
                    ClsProcesadorImpresion->ImprimirPagina(colMAC, strPagina, strTituloPagina, false);
                // Copies asked and none made (the vital rule left every one out) is no certificate
                // printed; a job that failed says why at its end.
                if (!ClsProcesadorImpresion->booTrabajoFallido() &&
                    ClsProcesadorImpresion->lngPaginasHechas() == 0) {
                    m_strFalloImpresion =
                        Plataforma::strEnIdioma(
                            QStringLiteral("la página '%1' no tiene ningún dato que imprimir."),
                            QStringLiteral("'%1' orriak ez du inprimatzeko daturik."))
                            .arg(strPagina);
                    booBien = false;
                }
            }
        }
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        booBien = false;
    }
    // In a try of its own, so that the job is closed even when the step above failed or threw.
    try {
        // A job that did not reach its queue or its PDF file whole leaves no certificate printed.
        if (ClsProcesadorImpresion && !ClsProcesadorImpresion->FinalizarDocumento()) {
            // The first reason wins: a bad count or an empty page explains more than the error of
            // the job that followed from it.
            if (m_strFalloImpresion.isEmpty())
                m_strFalloImpresion = ClsProcesadorImpresion->strErrorTrabajo();
            booBien = false;
        }
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()), strTitulo);
        booBien = false;
    }
    return booBien;
}

void clsMIK4R::BorrarImagen(Coleccion& p_colDEC_Valores) {
    try {
        // Without the "OTROS" record no picture path can have been stored, so there is nothing to
        // delete.
        if (!clsGestorObjetos || !p_colDEC_Valores.booExiste(strOTROS)) return;
        const auto rec = clsDeclaracion::RegistroDe(p_colDEC_Valores, strOTROS);
        QString strImagen;
        clsGestorObjetos->RecuperarValor(strOTROS, QStringLiteral("PDF_BMP_01"), strImagen, *rec);
        BorrarFichero(strImagen);
        // The path is blanked once the file is deleted, so the record no longer names a missing
        // picture and a second call finds nothing to delete.
        clsGestorObjetos->AsignarValor(strOTROS, QStringLiteral("PDF_BMP_01"), Variante(QString()), *rec);
    } catch (const std::exception& e) {
        // The failure is only shown: with no result to return, it does not change whether the
        // certificate counts as printed.
        Informar(QString::fromUtf8(e.what()), QStringLiteral("Borrar imagen"));
    }
}

} // namespace ZJMK4R05
