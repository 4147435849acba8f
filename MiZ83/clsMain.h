#pragma once
// The run driver of the print module: owns the run's services for the whole run and performs it.
//
//   clsMain driver(strCarpetaModulo, strLineaComandos);
//   ZJM05_GESPROG::clsGestorProgreso prog;
//   const bool booBien = driver.booRealizarDeclaraciones(prog);   // false: no finished output
//
// The main program learns the outcome from the errors file: once its name is known, every run
// that stops early leaves one serious entry in it saying why.
#include "Coleccion.h"
#include "ServiciosModulo.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>


namespace ZJMZ8305 {

class clsLstDescrip;
class clsReferencia;
class clsPresentacion;
class clsDeclaracion;

class clsMain {
public:
    // The module folder holds "_PRN" and "_WMF" and receives the run's copies; the command line is
    // the path of the parameter file (empty: the parameters dialog).
    clsMain(const QString& p_strCarpetaModulo, const QString& p_strLineaComandos);
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The whole run; true only when the run made its output.
    bool booRealizarDeclaraciones(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso);

    // The title of the data-file box: "Darizido Tavru Pernosta Z83 -2005 (Test V.1.1)".
    static QString strTituloAplicacion();
    // A file emptied in place (created for the user alone when missing, never through a link).
    static bool booVaciarFichero(const QString& p_strFichero);

    const QString& strCarpetaModulo() const { return m_strCarpetaModulo; }
    // The folder of the "PDF" printer's files when ZJ_CARPETA_PDF names none: "PDF" in the folder
    // that holds the module's.
    QString strCarpetaPDFDefecto() const;
    const QString& strCarpetaDefiniciones() const { return m_strCarpetaPRN; }

private:
    bool booInicializarModulo();
    bool booComprobarFicheroDatos();
    // The data file read, checked and dispatched, one output route, every entry in the errors
    // file (clsMain_Lectura.cpp); true only when the output was made and the entries written.
    bool booProcesarFicheroDatos(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso);
    struct Lectura;
    void Despachar(Lectura& p_l, const QString& p_strTipo, const QString& p_strLinea);
    void ComprobacionesFinales(Lectura& p_l);
    void ActualizarDeclaracion(Lectura& p_l, int32_t p_lngNumero);
    void AgregarEntrada(Lectura& p_l, int32_t p_lngNumero, const QString& p_strCodigo,
                        const QString& p_strTipo, const QString& p_strTexto, const QString& p_strReferencia);
    void ErrorGrave(Lectura& p_l, const QString& p_strCodigo, const QString& p_strReferencia);
    // Why the declaration's files refused a record, as the run's reason when it has none yet.
    void MotivoDeclaracion(Lectura& p_l, const clsDeclaracion& p_objDeclaracion);
    void PasoLectura(Lectura& p_l, const std::function<void()>& p_fn);
    QString strMensajeLectura(const QString& p_strCodigo, const QString& p_strTipo) const;
    // The one serious entry of a run stopped early, once the errors file is known.
    void GrabarErrorArranque(const QString& p_strDescripcion);
    QString strEnModulo(const QString& p_strFichero) const;
    QString strEnDefiniciones(const QString& p_strFichero) const;
    QString strParametro(const QString& p_strNombre) const;
    // The text in the run's language, once the parameters say which.
    QString strTexto(const QString& p_strCastellano, const QString& p_strEuskera) const;

    QString m_strCarpetaModulo;
    QString m_strCarpetaPRN;
    QString m_strLineaComandos;
    QString m_strPasoActual;
    bool m_booParametrosCargados = false;
    bool m_booErroresInicializados = false;

    std::unique_ptr<ZJM05_GESMI::clsGestorParametros> m_GestorParametros;
    std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> m_ProcesadorFicheros;
    std::unique_ptr<ZJM05_GESIMP::ClsProcesadorImpresion> m_ProcesadorImpresion;
    std::unique_ptr<ZJM05_GESMI::clsInterfazAlmac> m_InterfazAlmac;
    std::unique_ptr<ZJ05_GESOBJ::clsgestorObjetos> m_GestorObjetos;
    std::unique_ptr<ZJM05_GESMI::ClsGestorErrores> m_GestorErrores;
    std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> m_ProcesadorPDF;
    std::unique_ptr<ZJM05_GESXML::clsGestor_XML> m_GestorXML;
    std::unique_ptr<ZJM05_GESMI::clsGestorMensajes> m_GestorMensajes;
    std::unique_ptr<clsLstDescrip> m_Provincias;
    std::unique_ptr<clsReferencia> m_Referencia;
};

} // namespace ZJMZ8305
