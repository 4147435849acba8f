#pragma once
// The import manager: one object for each import. The caller configures it, lets it load the
// import entities and its texts from the definitions database, registers the import formats and
// any named row lists, hands it the application's import object and opens the wizard through it.
//
//   clsGesImportacion ges;
//   ges.strIdioma("E");
//   ges.strModelo("Z83");
//   ges.StrFicheroINI(strIni);
//   ges.objAppImportacion(importador);
//   if (!ges.booInicializar(strDefiniciones)) return;   // it has said why
//   ges.booAgregarFormato("OGZ2004", strFormatos, strDescripcion, false);
//   ges.MostrarVentana();                               // returns when the wizard is closed
//
// While the wizard is open the import object asks the user through PreguntaSiNo and fills the
// error tree objArbolErrores. Releasing the manager shows a small progress window while its
// collections go.
#include "Coleccion.h"
#include "IntervaloEventos.h"
#include "clsArbolErrores.h"
#include "clsGesMSG.h"
#include "iAppImportacion.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESIMPORTACION {

class clsEntidad;
class clsFtoImportacion;
class F_IMPORTAR;

class clsGesImportacion {
public:
    // The manager's settings file by default, in the program's folder.
    static inline const QString strFICHERO_INI = QStringLiteral("Gestor Importaciones.INI");
    // The section of the settings file that the wizard keeps its choices in.
    static inline const QString strSECCION_INI = QStringLiteral("Importacion");

    clsGesImportacion();
    ~clsGesImportacion();
    clsGesImportacion(const clsGesImportacion&) = delete;
    clsGesImportacion& operator=(const clsGesImportacion&) = delete;

    // "C" Spanish, "E" Basque; read by booInicializar.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& v) { m_strIdioma = v; }
    // The form number handed to the error tree by booInicializar.
    const QString& strModelo() const { return m_strModelo; }
    void strModelo(const QString& v) { m_strModelo = v; }
    // clsFtoImportacion objects filed under their names, in the order registered.
    const std::shared_ptr<Plataforma::Coleccion>& colFormatosImportacion() const { return m_colFormatos; }
    void colFormatosImportacion(std::shared_ptr<Plataforma::Coleccion> v);
    // clsEntidad objects in the order of column "ORDEN", filed under their names.
    const std::shared_ptr<Plataforma::Coleccion>& colEntidades() const { return m_colEntidades; }
    void colEntidades(std::shared_ptr<Plataforma::Coleccion> v);
    // The manager's texts, by codes beginning "M_".
    const std::shared_ptr<ZJ05_GESPRE::clsGesMSG>& objGestorMensajes() const { return m_objMensajes; }
    void objGestorMensajes(std::shared_ptr<ZJ05_GESPRE::clsGesMSG> v);
    // The message table is strNombre followed by "_MENSAJES".
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& v) { m_strNombre = v; }
    const QString& StrFicheroINI() const { return m_strFicheroINI; }
    void StrFicheroINI(const QString& v) { m_strFicheroINI = v; }
    // Row collections filed under their names, trimmed and upper-cased.
    const std::shared_ptr<Plataforma::Coleccion>& colListas() const { return m_colListas; }
    void colListas(std::shared_ptr<Plataforma::Coleccion> v);
    const std::shared_ptr<ZJ05_GESPRE::clsArbolErrores>& objArbolErrores() const { return m_objArbol; }
    void objArbolErrores(std::shared_ptr<ZJ05_GESPRE::clsArbolErrores> v);
    // The note of the wizard's question about existing records; none when empty.
    const QString& strNotaPaso2() const { return m_strNotaPaso2; }
    void strNotaPaso2(const QString& v) { m_strNotaPaso2 = v; }
    // Enables the first answer of that question.
    bool BooHabilitarOpt() const { return m_booHabilitarOpt; }
    void BooHabilitarOpt(bool v) { m_booHabilitarOpt = v; }
    // The application's import object; none at creation.
    const std::shared_ptr<iAppImportacion>& objAppImportacion() const { return m_objApp; }
    void objAppImportacion(std::shared_ptr<iAppImportacion> v) { m_objApp = std::move(v); }
    // The wizard while MostrarVentana runs; null otherwise.
    F_IMPORTAR* frmImportar() const;

    // The list kept under p_strNombre, trimmed and upper-cased (shared, not copied). A name
    // already taken is told and gives false.
    bool booAgregarListaCOL(std::shared_ptr<Plataforma::Coleccion> p_Lista, const QString& p_strNombre);
    // The rows of p_strSQL in the database p_strBD (opened read-only and closed again), kept as
    // the list p_strNombre. False, after a message, when the rows cannot be read or kept.
    bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre);
    // Loads the texts and the import entities from the definitions database p_strBDL. False,
    // after the messages that say why, when the database, the message table or the entities
    // cannot be read, or no entity is defined. Once per object.
    bool booInicializar(const QString& p_strBDL);
    // Loads the format definition file p_strFichero and registers it as the import format
    // p_strNombre (trimmed, upper-cased). False when the file cannot be loaded (the record
    // format engine has said why) or the name is taken (told in two boxes; the first format stays).
    bool booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero,
                           const QString& p_strDescripcion, bool p_booEditable,
                           const QString& p_strAvisoFormato = QString());
    // Appends the entities of "IMPORTACION_ENTIDADES" to colEntidades, in the order of "ORDEN",
    // and links each one to the entities it names as associated. A row that cannot be read or
    // whose name is taken ends the load (the entities before it stay). False after any failure
    // and when no entity is loaded.
    bool booCargarEntidades(ZJ05_GESBAS::BaseDatos& p_Dtb);
    // Opens the wizard and returns when the user has closed it.
    void MostrarVentana();
    // Key p_strNombre of section "Importacion" of StrFicheroINI: empty when absent.
    QString strParametroIni(const QString& p_strNombre) const;
    void strParametroIni(const QString& p_strNombre, const QString& p_strValor);
    // Position (from 1) of the entity of that name, compared trimmed and upper-cased; 0 for none.
    int32_t lngNumeroEntidad(const QString& p_strNombre) const;
    // The entity / format at a position (from 1); null when there is none.
    std::shared_ptr<clsEntidad> Entidad(int32_t p_lngPosicion) const;
    std::shared_ptr<clsFtoImportacion> Formato(int32_t p_lngPosicion) const;
    // A yes/no question through the open wizard: 6 yes, 7 no; 0, without a box, when the wizard
    // is not open.
    int32_t PreguntaSiNo(const QString& p_strMensaje);

    // A text of the message table, or strDefecto, silently, when the table lacks the code.
    QString strTexto(const QString& p_strCodigo, const QString& p_strDefecto) const;

private:
    QString m_strIdioma = QStringLiteral("C");
    QString m_strModelo;
    std::shared_ptr<Plataforma::Coleccion> m_colFormatos;
    std::shared_ptr<Plataforma::Coleccion> m_colEntidades;
    std::shared_ptr<ZJ05_GESPRE::clsGesMSG> m_objMensajes;
    QString m_strNombre = QStringLiteral("IMPORTACION");
    QString m_strFicheroINI;
    std::shared_ptr<Plataforma::Coleccion> m_colListas;
    std::shared_ptr<ZJ05_GESPRE::clsArbolErrores> m_objArbol;
    QString m_strNotaPaso2;
    bool m_booHabilitarOpt = true;
    std::shared_ptr<iAppImportacion> m_objApp;
    QPointer<F_IMPORTAR> m_frmImportar;
};

// Empties a collection from its last item to its first, processing the pending window events
// now and then, so that a window on screen keeps moving while a large collection goes.
void VaciarConEventos(Plataforma::Coleccion& p_col, ZJ05_GESPRE::IntervaloEventos& p_eventos);

} // namespace ZJ05_GESIMPORTACION
