#pragma once
// The submission-file viewer: a diskette file or an Internet submission file shown as a tree of
// its records by record type, the fields of one record in a grid, and every record printed as a
// columned listing.
//
//   ZJ05_VISOR::clsVisor visor;
//   visor.strFicheroConfiguracion(carpeta + "/Visor.ini");
//   visor.strBDL(carpeta + "/Visor.MDB");
//   visor.strFicFormatoEntrada(carpeta + "/MODIMP/_PRN/F_ENT.TXT");
//   visor.strMascaraFicDisquete("*.*");
//   visor.strMascaraFicInternet("*.Z83");
//   if (visor.booInicializar()) visor.Mostrar();   // returns when the viewer window has closed
//
// booInicializar opens the viewer's database read-only for the time of the load: its messages
// (<strNombre>_MENSAJES) and record types (<strNombre>_REGISTROS_TRATABLES), and the record
// formats of the format file. The lookups below serve the viewer's windows.
#include "ClsGestorTipos.h"
#include "clsGesMSG.h"
#include "clsProcesadorFicheros.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_GESBAS {
class MotorBD;
}

namespace ZJ05_VISOR {

class clsVisor {
public:
    clsVisor();
    ~clsVisor();
    clsVisor(const clsVisor&) = delete;
    clsVisor& operator=(const clsVisor&) = delete;

    // "C" Spanish (the default) or "E" Basque.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& v) { m_strIdioma = v; }
    // The viewer's settings file: the last file loaded (section "Visor", key "Fichero").
    const QString& strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }
    void strFicheroConfiguracion(const QString& v) { m_strFicheroConfiguracion = v; }
    const QString& strFicFormatoEntrada() const { return m_strFicFormatoEntrada; }
    void strFicFormatoEntrada(const QString& v) { m_strFicFormatoEntrada = v; }
    const QString& strMascaraFicDisquete() const { return m_strMascaraFicDisquete; }
    void strMascaraFicDisquete(const QString& v) { m_strMascaraFicDisquete = v; }
    // A file whose extension is that of this pattern is read as an Internet file.
    const QString& strMascaraFicInternet() const { return m_strMascaraFicInternet; }
    void strMascaraFicInternet(const QString& v) { m_strMascaraFicInternet = v; }
    // The viewer's read database.
    const QString& strBDL() const { return m_strBDL; }
    void strBDL(const QString& v) { m_strBDL = v; }
    // A fallback format for the lines that no format verifies (empty: none).
    const QString& strFormatoDesconocido() const { return m_strFormatoDesconocido; }
    void strFormatoDesconocido(const QString& v) { m_strFormatoDesconocido = v; }
    // Font size in points of the printed listing; 7 by default.
    int32_t lngTamaño() const { return m_lngTamaño; }
    void lngTamaño(int32_t v) { m_lngTamaño = v; }
    // Prefix of the viewer's table names; "VISOR" by default.
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& v) { m_strNombre = v; }

    ZJ05_VOZIDO::clsProcesadorFicheros& VozIdoheros() { return *m_VozIdoheros; }
    const ZJ05_VOZIDO::clsProcesadorFicheros& VozIdoheros() const { return *m_VozIdoheros; }
    ClsGestorTipos& objGesTipos() { return *m_objGesTipos; }
    const ClsGestorTipos& objGesTipos() const { return *m_objGesTipos; }
    ZJ05_GESPRE::clsGesMSG& objGesMsg() { return *m_objGesMsg; }
    const ZJ05_GESPRE::clsGesMSG& objGesMsg() const { return *m_objGesMsg; }

    // Checks the settings (each fault in its own box titled "QVS", only the first one), then
    // loads messages, formats and record types; true when the viewer is ready to be shown.
    bool booInicializar();
    // Shows the viewer window and returns once it has closed; events run meanwhile.
    void Mostrar();

    // The field values of the record line ("CAMPO", "VALOR" a field), its format found by the
    // engine; true when the engine took it apart.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Plataforma::Coleccion& p_Col) const;
    QString strObtenerCampoContenido(const QString& p_strTipo) const;
    QString strObtenerDescripcion(const QString& p_strTipo) const;
    QString strObtenerTipoPadre(const QString& p_strTipo) const;
    // False, after a box titled "Exclusivo Colectivas", for a code that is no record type.
    bool booExclusivoColectivas(const QString& p_strTipo) const;
    // The record type of a line: the format that identifies it when every field passes and it is
    // a record type; else strFormatoDesconocido when that verifies the line (its first character
    // replaced by the fallback's first); else empty.
    QString strObtenerFormato(const QString& p_strReg) const;
    // The text of the named field of the line, its format found by the engine.
    QString strObtenerValorCampo(const QString& p_strReg, const QString& p_strCampo) const;

private:
    bool booComprobarParametros() const;

    QString m_strIdioma = QStringLiteral("C");
    QString m_strFicheroConfiguracion;
    QString m_strFicFormatoEntrada;
    QString m_strMascaraFicDisquete;
    QString m_strMascaraFicInternet;
    QString m_strBDL;
    QString m_strFormatoDesconocido;
    int32_t m_lngTamaño = 7;
    QString m_strNombre = QStringLiteral("VISOR");
    // Created in this order; released message table first, then types, then formats.
    std::unique_ptr<ZJ05_GESPRE::clsGesMSG> m_objGesMsg;
    std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> m_VozIdoheros;
    std::unique_ptr<ClsGestorTipos> m_objGesTipos;
    std::unique_ptr<ZJ05_GESBAS::MotorBD> m_motor;
};

} // namespace ZJ05_VISOR
