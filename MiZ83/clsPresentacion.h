#pragma once
// One print run of the annual summary: the services the run driver hands it, the submitter, the
// declarations read from the data file, the run's seal and the temporary diskette file.
//
//   clsPresentacion pres;
//   pres.clsGestorParametros = &par; pres.clsGestorMensajes = &msg; pres.clsGestorErrores = &err; ...
//   Principal::ColeccionarErrorGrave(pres, "050", strRef, colErrores, "");
//   pres.Terminar();
//
// The services belong to the run driver; the record objects belong to this object.
#include "Coleccion.h"
#include "ServiciosModulo.h"
#include "Moneda.h"
#include "clsPresentador.h"
#include "clsValidacionesZ83.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJMZ8305 {

class clsLstDescrip;
class clsGrupoPerceptor;
class clsDeclaracion;

class clsPresentacion {
public:
    ZJ05_VOZIDO::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    ZJM05_GESIMP::ClsProcesadorImpresion* clsProcesadorImpresion = nullptr;
    ZJM05_GESMI::clsGestorParametros* clsGestorParametros = nullptr;
    ZJM05_GESMI::ClsGestorErrores* clsGestorErrores = nullptr;
    ZJ05_GESOBJ::clsgestorObjetos* clsGestorObjetos = nullptr;
    ZJM05_GESMI::clsGestorMensajes* clsGestorMensajes = nullptr;
    ZJM05_GESPROG::clsGestorProgreso* clsGestorProgreso = nullptr;
    ZJ05_VOZIDO::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    clsLstDescrip* clsProvincias = nullptr;
    ZJM05_GESXML::clsGestor_XML* clsGestorXML = nullptr;

    // Its objPresentacion is this object.
    clsValidacionesZ83 objValidaciones;
    clsPresentador objPresentador;
    // The declarations (clsDeclaracion) in reading order.
    Plataforma::Coleccion colDeclaraciones;
    // The "OTROS" record under that name.
    Plataforma::Coleccion colOtros;
    Plataforma::Coleccion colInternet;
    // The run's temporary diskette file (for the user alone), made on creation.
    QString strFicheroDisco;
    QString strSelloDigital;
    // The declarations write their barcode files (QVP): not on the Internet route, where nothing
    // reads them.
    bool booRegistrosCodigos = true;

    clsPresentacion();
    ~clsPresentacion();
    clsPresentacion(const clsPresentacion&) = delete;
    clsPresentacion& operator=(const clsPresentacion&) = delete;

    // Lets go of the submitter and every declaration, and deletes the temporary diskette file.
    void Terminar();
    int32_t lngEjercicio() const { return 2005; }
    // The declarations held so far.
    int16_t intNumeroDeclaracionProceso() const;
    // "REF_6" of the submitter; empty when it cannot be read.
    QString strReferencia() const;
    // The sums over the declarations' recipients.
    Plataforma::Moneda curTotal_Percepciones() const;
    Plataforma::Moneda curTotal_Retenciones() const;
    // The submitter's totals against the declarations: serious errors 800 (withholders), 801
    // (recipients) and 994 (a withholder NIF twice, whatever its case or blanks). All three run.
    bool booValidar(Plataforma::Coleccion& p_colErrores);
    void CrearFicherosTemporales();
    // The "PRESENTADOR" and "OTROS" records at their defaults, "SELLO" the run's seal.
    bool booAsignarValoresPorDefecto();
    // One page of the print definition with the texts of the MAC collection; false once the job
    // it goes into has failed, and for a page the definition does not hold (a page asked for and
    // not made), its reason kept.
    bool booImprimir(const Plataforma::Coleccion& p_colMAC, const QString& p_strPagina,
                     const QString& p_strTitulo);
    // Ends the print job; false when it was not made whole, its reason kept (the first of the run).
    // What a job made whole delivered (its PDF file, or the queue that took it) is kept in the run.
    bool booFinalizarTrabajo();
    // Why the run's first failed output failed (a print job, the diskette copy); empty while none has.
    const QString& strErrorImpresion() const { return m_strErrorImpresion; }
    // The progress advanced by the step; the first line the message p_strCodigo, the second the
    // message p_strCodigo2, a blank and the reference (empty without a second code).
    void ActualizarVentanaProgreso(const QString& p_strCodigo, int32_t p_lngPaso, const QString& p_strCodigo2,
                                   const QString& p_strReferencia);

    // Diskette output (clsPresentacion_Disco.cpp): the run's diskette file built from the
    // submitter's first record and every declaration's lines, then written to volumes "RT2005".
    // p_booCancelado: the file could not be built or the user cancelled the writer.
    bool booSeleccionarUnidad(bool& p_booCancelado);
    int16_t intDiscos() const { return intTotalDiscos; }

    // Printed forms (clsPresentacion_Impresos.cpp). Before any output of the printed route: the
    // copy counts (whole numbers from 0 to 99) and, when the administration copy prints, every
    // declaration's barcode pictures, made once for the printing. A declaration too large for its
    // barcodes gets its serious entry ("993") in p_colErrores, the run's collection; false, with
    // p_strMotivo saying why when no entry does, refuses the run before its first output.
    bool booPrepararSalidas(Plataforma::Coleccion& p_colErrores, QString& p_strMotivo);
    // The administration copy with barcodes and labels, then the interested party's copies (the
    // preparation first when it has not run).
    bool booObtenerSalidas(bool p_booExistePresentador, Plataforma::Coleccion& p_colErrores);

    // Internet output (clsPresentacion_Internet.cpp): the sealed Internet file named by
    // "F_INTERNET", then its sheet Z8306.
    bool booObtenerInternet(Plataforma::Coleccion& p_colErrores);

    // A run that fails after its submission files were written (a print job that failed at its
    // end) takes them back: the diskette volumes, the Internet file and the PDF files its earlier
    // jobs saved go, so that its "103" stands beside no submission the main program does not count
    // as made and nothing that looks finished.
    void RetirarSalidas();
    // What a failed run could not take back, in the run's language, for its serious entry: the
    // jobs already handed to a printer's queue and any file that would not go; empty when none.
    QString strSalidasNoRetiradas() const;

private:
    // Diskette output.
    bool booObtenerFicheroDisco();

    // Printed forms.
    bool booImprimirPresentador(bool p_booAdministracion);
    bool booImprimirDeclaraciones(bool p_booAdministracion, int32_t p_lngPaso);
    // The declaration's barcode pictures made and kept in the declaration; a declaration too
    // large for its blocks gets its "993" in p_colErrores.
    // The declaration's barcode pictures; on failure, p_strMotivo says why when the barcode library told it.
    bool booCodigosDeclaracion(clsDeclaracion& p_objDeclaracion, Plataforma::Coleccion& p_colErrores,
                               QString& p_strMotivo);
    // The declaration's barcode pictures, their paths in "PDF_BMP_01"... of the "PDFZ83" record.
    bool booCalcularBMP(clsDeclaracion& p_objDeclaracion, Plataforma::Coleccion& p_colPDF);
    bool booImprimirEtiquetas(bool p_booPresentador);
    // A number of copies of the parameter; false, after a box and with the reason in
    // p_strMotivo, when it is not a whole number from 0 to 99.
    bool booLeerCopias(const QString& p_strParametro, int16_t& p_intCopias, QString& p_strMotivo);
    bool m_booSalidasPreparadas = false;
    int16_t m_intInteresado = 0;
    int16_t m_intAdministracion = 0;
    QString m_strErrorImpresion;
    // The submission files this run has written whole: its volumes, its Internet file, the PDF
    // files of its print jobs (kept as each job ends: the PDF folder is not listed again).
    QStringList m_lstSalidas;
    // The jobs handed to a queue ("'title' (queue 'X', job n)"), which nothing can take back.
    QStringList m_lstTrabajosCola;
    // The outputs RetirarSalidas could not remove.
    QStringList m_lstNoRetiradas;

    // Internet output.
    // More than one declaration: the submitter's own goes first in the file.
    bool booColectivaInternet() const;
    // Every declaration's data and records handed to the Internet file; false (nothing more handed
    // over) once a step failed.
    bool booDatosInternet();
    // The address, presentation kind, telephone and totals of the submitter's or a withholder's
    // declaration in the "INTERNET" record.
    bool booDomicilioInternet(bool p_booPresentador, Plataforma::Coleccion& p_colValores);
    // The run's identification: the submitter's in a collective run, the withholder's otherwise.
    bool booIdentificacionInternet();
    // "XML_TELEFONO": the contact telephone when the contact is the declarant itself, else empty.
    bool booCalcularTelefono(const Plataforma::Coleccion& p_colValores, bool p_booPresentador);
    bool booEsPersonaContacto(const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                              QString& p_strTelefono);
    // The archive made; a failure is one serious error: 105 too many declarations, 106 too large,
    // 107 anything else.
    bool booGenerarFicheroInternet(Plataforma::Coleccion& p_colErrores);
    // The sheet Z8306, unless the user has cancelled.
    bool booImprimirHojaInternet();

    Plataforma::Moneda curSumaGrupos(Plataforma::Moneda clsGrupoPerceptor::*p_curTotal,
                                     const QString& p_strTitulo) const;
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    // The run's language is Basque ("IDIOMA" "E").
    bool booEuskera() const;
    bool booAgregarNifsDeclarantes() const;

    int16_t intTotalDiscos = 0;
};

} // namespace ZJMZ8305
