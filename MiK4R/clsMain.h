#pragma once
// The run driver of the certificate print module: owns the run's services for the whole run,
// reads the data file once and treats each certificate, from one "R01" line up to the next.
//
//   clsMain driver(strCarpetaModulo, strLineaComandos);
//   ZJM05_GESPROG::clsGestorProgreso prog;
//   const bool booBien = driver.booRealizarDeclaraciones(prog);   // false: not every certificate printed
//
// The main program learns the outcome from the errors file: once its name is known, every run
// that stops early leaves one serious record in it saying why.
#include "Coleccion.h"
#include "ServiciosModuloImpresion.h"

#include <QHash>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <memory>

namespace ZJMK4R05 {

class clsMain {
public:
    // The module folder holds "_PRN" and "_WMF" and receives the run's copies; the command line is
    // the path of the parameter file (empty: the parameters dialog).
    clsMain(const QString& p_strCarpetaModulo, const QString& p_strLineaComandos);
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The whole run; true only when every certificate passed and nothing serious was recorded.
    bool booRealizarDeclaraciones(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso);

    // The title of the data-file box: "Darizido Tavru Pernosta K4R -2005 (Test V.1.1)".
    static QString strTituloAplicacion();
    // The number of the last group of lines treated.
    int32_t lngContadorDeclaraciones() const { return m_lngContadorDeclaraciones; }

private:
    bool booInicializarModulo();
    bool booComprobarFicheroDatos();
    bool booProcesarFicheroDatos(ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso);
    bool booTratarDeclaracion(Plataforma::Coleccion& p_colRegistros, Plataforma::Coleccion& p_colErrores,
                              ZJM05_GESPROG::clsGestorProgreso& p_GestorProgreso);
    // The one serious record of a run stopped early, once the errors file is known.
    void GrabarErrorArranque(const QString& p_strDetalle);
    bool booEmpezarFicheroErrores();
    QString strEnModulo(const QString& p_strFichero) const;
    QString strEnDefiniciones(const QString& p_strFichero) const;
    QString strParametro(const QString& p_strNombre) const;
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;

    QString m_strCarpetaModulo;
    QString m_strCarpetaPRN;
    QString m_strLineaComandos;
    QString m_strPasoActual;
    QString m_strFicheroLog;
    bool m_booContinuar = true;
    bool m_booParametrosCargados = false;
    bool m_booErroresInicializados = false;
    bool m_booErroresIntocable = false; // it names an input of the run: never written
    bool m_booMensajesCargados = false;
    int32_t m_lngContadorDeclaraciones = 0;
    QHash<QString, QString> m_hashTipos; // the types of the lines of the group being collected
    // The control characters of those lines as read (the HOST conversion blanks them), by the
    // line's position in the group (from 1).
    QHash<int32_t, QStringList> m_hashFaltas;
    // A count of copies that is no count has been told: once a run.
    bool m_booCopiasAvisadas = false;

    std::unique_ptr<ZJM05_GESMI::clsGestorParametros> m_GestorParametros;
    std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> m_ProcesadorFicheros;
    std::unique_ptr<ZJM05_GESIMP::ClsProcesadorImpresion> m_ProcesadorImpresion;
    std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> m_ProcesadorPDF;
    std::unique_ptr<ZJM05_GESMI::clsInterfazAlmac> m_InterfazAlmac;
    std::unique_ptr<ZJ05_GESOBJ::clsgestorObjetos> m_GestorObjetos;
    std::unique_ptr<ZJM05_GESMI::ClsGestorErrores> m_GestorErrores;
    std::unique_ptr<ZJM05_GESMI::clsGestorMensajes> m_GestorMensajes;
};

} // namespace ZJMK4R05
