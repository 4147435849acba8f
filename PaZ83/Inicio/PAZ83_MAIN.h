#pragma once
// The main module of the program: the manager objects that the start-up creates and every part
// of the program uses for the whole run, the start-up and shut-down, and the procedures that the
// record classes, windows and runs share.
//
//   auto mdi = PAZ83::Main();        // null when the start failed (everything already released)
//   if (mdi) return app.exec();      // closing the main window releases the managers
//
// The managers live in the globals below from their step of Main until LiberarObjetos. Those
// that other objects keep a hold on (the object manager and the code lists, kept by the
// validation library; the error catalogue, kept by its error lists) are shared; the rest are
// owned here alone.
#include "Coleccion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace ZJ05_GESPAN {
class clsGestorPantallas;
}
namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}
namespace ZJ05_GesSQL {
class clsGestorConexSQL;
}
namespace ZJ05_GESBAS {
class clsInterfazAlmacDAO36;
}
namespace ZJ05_GesVal {
class clsGesValZ83;
}
namespace ZJ05_GESMES {
class clsGestorMensajes;
}
namespace ZJ05_VOZIDO {
class clsProcesadorFicheros;
}
namespace ZJ05_GESERR {
class clsGestorErrores;
class clsListaErrores;
class clsRegError;
} // namespace ZJ05_GESERR

namespace PAZ83 {

class clsGestorRed;
class Mdi;

// ---- Global manager objects (released by LiberarObjetos in this order) ----
extern std::unique_ptr<ZJ05_GESPAN::clsGestorPantallas> goGestorPantallas;
extern std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> goGestorObjetos;
extern std::unique_ptr<ZJ05_GesSQL::clsGestorConexSQL> goGestorConexSQL;
// Definitions database, read-only.
extern std::unique_ptr<ZJ05_GESBAS::clsInterfazAlmacDAO36> goInterfazAlmacLectura;
// Working database, shared read-write.
extern std::unique_ptr<ZJ05_GESBAS::clsInterfazAlmacDAO36> goInterfazAlmacEscritura;
// The twelve code lists keyed by list name ("PROVINCIAS" ...).
extern std::shared_ptr<Plataforma::Coleccion> gcolListas;
extern std::unique_ptr<ZJ05_GesVal::clsGesValZ83> goValidaciones;
extern std::unique_ptr<ZJ05_GESMES::clsGestorMensajes> goGestorMensajes;
// Record formats of the data files of the annual summary and of the certificates.
extern std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> goFicherosZ83;
extern std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> goFicherosK4R;
extern std::unique_ptr<clsGestorRed> goGestorRed;
extern std::shared_ptr<ZJ05_GESERR::clsGestorErrores> goGestorErrores;
// The work folder: the program folder for a local installation, the shared folder otherwise.
extern QString gstrCarpetaTrabajo;

// Fixed texts of the program.
inline const QString gstrTITULO = QStringLiteral("Darizido Tavru Pernosta");
inline const QString gstrAPLICACION = QStringLiteral("Retenciones e ingresos a cuenta");
inline const QString gstrMODELO = QStringLiteral("Modelo Z83");
inline const QString gstrEJERCICIO = QStringLiteral("2005");
inline const QString gstrFICHERO_INI = QStringLiteral("PAZ83_2005.INI");
inline const QString gstrBD_LECTURA = QStringLiteral("PAZ83R05.MDB");
inline const QString gstrBD_ESCRITURA = QStringLiteral("PAZ83W05.MDB");
inline const QString gstrBD_RED = QStringLiteral("PAZ83N05.MDB");

// The program folder (Plataforma::strCarpetaPrograma, which tests may set).
QString strCarpetaPrograma();

// ---- Busy mark of long commands ----
// A command that runs for long while the event loop turns (submission, backup, restore, query,
// import, viewer, certificates) holds a clsOcupado for its whole run; the main window refuses to
// close while any is held. Marks nest.
class clsOcupado {
public:
    clsOcupado();
    ~clsOcupado();
    clsOcupado(const clsOcupado&) = delete;
    clsOcupado& operator=(const clsOcupado&) = delete;
};
// True while at least one long command holds its mark.
bool booProgramaOcupado();

// ---- Start-up and shut-down ----
// Runs the whole start-up. The shown main window when it succeeded; null after a failed start
// (its messages shown and every manager released). Never blocks but on the dialogs it shows,
// the companion program and the recovery window.
std::unique_ptr<Mdi> Main();
// Releases the manager globals in their fixed order; errors ignored, missing ones skipped.
void LiberarObjetos();
// The import-marks table of the working database: created when an older database (a restored
// one) lacks it, made anew when the user agrees to replace one of another design.
void ComprobarMarcasImportacion();
// Writes the companion program's keys into the main INI file and runs it, waiting for it.
bool BooKDV();
// Loads the twelve code lists into gcolListas.
bool booCargarListas();
// On the first start of the first workstation: looks for last year's working database and runs
// the recovery window on it. False when the recovery window asks the start to stop (last
// year's database could not be read): the start-up then ends without marking the first start.
bool RecuperarDatosEjercicioAnterior(const QString& p_strIdioma);

// ---- Shared procedures ----
// Loads one record through a named connection: the first SELECT of the connection run on the
// given storage object (the working database's when null), its first row copied into the value
// records. False when no row or a step failed (the value records then untouched).
bool RecuperarDatosConexion(const QString& p_strConexion, Plataforma::Coleccion& p_colValores,
                            ZJ05_GesSQL::clsGestorConexSQL& p_GestorConexSQL,
                            ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                            ZJ05_GESBAS::clsInterfazAlmacDAO36* p_InterfazAlmac = nullptr);
// A message of the catalogue by group, number and language ("E" Basque, else Spanish).
QString ObtenerMensaje(const QString& p_strGrupo, int32_t p_lngNumero, const QString& p_strIdioma);
// Number of withholders of the working database (0 when it cannot be read).
int32_t ContarRetenedores();
// Adds under "K_"+n the text of every property whose tag holds a word "Cn".
void AgregarDatosDuplicados(Plataforma::Coleccion& p_colTextos,
                            const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto);
// The keys of the object's texts AgregarDatosDuplicados copies, each with the keys it copies it
// to, for the dictionary in force; null when it goes property by property (see why there).
const std::vector<std::pair<QString, QStringList>>*
pDuplicadosFichero(const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto);
// Whether a property's tag makes it an amount that data files carry in cents, without the point.
bool booTagImporte(const QString& p_strTag);
// Takes the decimal points out of the texts of the amount properties (booTagImporte).
void ConvertirImportes(Plataforma::Coleccion& p_colTextos,
                       const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto);
// An amount's text as ConvertirImportes leaves it, without its decimal points.
Plataforma::Variante ImporteFichero(const Plataforma::Variante& p_Texto);
// The keys of the object's amount texts ConvertirImportes converts, for the dictionary in force;
// null when it goes property by property.
const QStringList* pImportesFichero(const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                                    const QString& p_strObjeto);
// Searches a code list of gcolListas by description prefix (or by code prefix with
// p_booPorCodigo): p_strTexto receives the description found (trimmed, upper case) and
// p_lngCodigo its code; both empty / 0 when nothing matched.
void BuscarCampo(QString& p_strTexto, const QString& p_strLista, const QString& p_strIdioma,
                 int32_t& p_lngCodigo, bool p_booPorCodigo);
// Completes a province typed (or stored) in either language: p_strTexto receives its
// description in p_strIdioma (trimmed, upper case) and p_lngCodigo its code; with
// p_lngCodigoGuardado not 0, that code decides (a pair taken from a stored record). Both empty
// / 0 when nothing matched.
void BuscarProvincia(QString& p_strTexto, const QString& p_strIdioma, int32_t& p_lngCodigo,
                     int32_t p_lngCodigoGuardado = 0);
// A name as written into output records: trimmed, upper case; with a valid NIF, runs of blanks
// collapse, and for a natural person "," and "." become blanks first.
QString strFormatearNombre(const QString& p_strNombre, const QString& p_strNif);
bool ExistePresentador();
// Opens the submitter window modally under the submitter's lock.
void DatosPresentador(const QString& p_strIdioma);
bool ExisteRetenedor(const QString& p_strNif);
// True when the withholder has recipients.
bool ExistePerceptor(const QString& p_strNifRetenedor);
// The texts of one entry of an error list in the language: the error's description, the
// field's (none for "$GENERAL" and "$AVISO") and the value. False when the catalogue lacks a
// definition (its text is then empty). Needs the error manager.
bool booTextosError(const ZJ05_GESERR::clsRegError& p_Reg, const QString& p_strIdioma, QString& p_strMensaje,
                    QString& p_strCampo, QString& p_strValor);
// Turns every entry of the list, serious or warning, in the list's order, into texts
// (description of the error, of the field, the value; empty ones left out), one collection per
// entry; the list is left empty.
bool booObtenerColeccion(ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strIdioma,
                         Plataforma::Coleccion& p_colTextos);
// Position (from 1) of the first entry with that object, field and code; -1 when none.
int32_t booClaveError(const ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strObjeto,
                      const QString& p_strCampo, int32_t p_lngCodigo);
// Keeps a window above the others.
void PonerVentanaPrimerPlano(QWidget* p_Ventana);
// Shows the first serious error of the list; p_strCampo receives its field's name.
void MostrarError(ZJ05_GESERR::clsListaErrores& p_Lista, const QString& p_strIdioma,
                  const QString& p_strTitulo, QString& p_strCampo);
// Acceptance check of a database found as last year's (implemented beside the search).
bool booValidarBdAnterior(QString& p_strBD);

} // namespace PAZ83
