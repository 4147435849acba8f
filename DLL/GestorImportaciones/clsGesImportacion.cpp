/*
 * Holds the state of one import and takes it from configuration to the closing of the wizard.
 * booInicializar loads the texts and then the entities, the format and list methods fill their own
 * collections, and MostrarVentana opens the wizard on all of it and blocks until it closes. The
 * collections, the message object and the error tree are replaced by empty ones when a setter is
 * given null, so the methods use them without testing. Failures are told in a box where they
 * happen and come back as false. The destructor lets everything go behind a small progress window.
 */
#include "clsGesImportacion.h"

#include "BFG_BAS.h"
#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "F_AVANCE.h"
#include "F_IMPORTAR.h"
#include "MotorBD.h"
#include "Texto.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"

#include <QApplication>
#include <QEventLoop>

namespace ZJ05_GESIMPORTACION {

namespace T = Plataforma::Texto;
using Plataforma::BotonesDialogo;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::Variante;

namespace {

const QString strTABLA_ENTIDADES = QStringLiteral("IMPORTACION_ENTIDADES");

// A run-time failure of an operation: its description in an information box titled with the
// operation.
void InformarError(const QString& strDescripcion, const QString& strTitulo) {
    Plataforma::MsgBox(strDescripcion, BotonesDialogo::Aceptar, IconoDialogo::Informacion, strTitulo);
}

// A plain box: no icon, the default title.
void InformarSimple(const QString& strTexto) {
    Plataforma::MsgBox(strTexto, BotonesDialogo::Aceptar, IconoDialogo::Ninguno, QString());
}

// Gives null once the reason has been shown, so callers just return false without another message.
std::shared_ptr<ZJ05_GESBAS::BaseDatos> AbrirSoloLectura(const QString& strRuta, const QString& strTitulo) {
    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(strRuta, false, true, error);
    if (!dtb) InformarError(error.strDescripcion, strTitulo);
    return dtb;
}

// Closes the database on every path.
struct Cierre {
    // A reference, not a share: the guard must be declared after the pointer that owns the
    // database, so that it is destroyed first and closes a database that still exists.
    ZJ05_GESBAS::BaseDatos& dtb;
    ~Cierre() { dtb.Cerrar(); }
};

// Lets go of a collection that is ours alone item by item, so that a window on screen keeps moving.
void Liberar(std::shared_ptr<Coleccion>& col, ZJ05_GESPRE::IntervaloEventos& eventos) {
    // With a second owner the collection must stay whole, so only this share is dropped; emptying
    // it would take the items away from the other owner too.
    if (col && col.use_count() == 1) VaciarConEventos(*col, eventos);
    col.reset();
}

} // namespace

void VaciarConEventos(Coleccion& p_col, ZJ05_GESPRE::IntervaloEventos& p_eventos) {
    while (p_col.Count() > 0) {
        // Taking items out singly makes the release of each one a separate step, with a chance to
        // process events in between; clearing in one call would hold the window still until the
        // end.
        p_col.booQuitar(p_col.Count());
        p_eventos.Procesar();
    }
}

clsGesImportacion::clsGesImportacion()
    : m_colFormatos(Coleccion::Nueva()), m_colEntidades(Coleccion::Nueva()),
      m_objMensajes(std::make_shared<ZJ05_GESPRE::clsGesMSG>()),
      m_strFicheroINI(BFG_FIC::strComponerRuta(Plataforma::strCarpetaPrograma(), strFICHERO_INI)),
      m_colListas(Coleccion::Nueva()), m_objArbol(std::make_shared<ZJ05_GESPRE::clsArbolErrores>()) {}

clsGesImportacion::~clsGesImportacion() {
    ZJ05_GESPRE::IntervaloEventos eventos;
    // A widget needs a QApplication. Under a plain QCoreApplication, or with no application
    // object, the cast gives null and the collections go without a window.
    const bool booVentanas = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    eventos.ProcesarYa();
    // A small window that moves by itself while the collections go. Without texts (the table
    // did not load, which was told already) it goes without captions rather than with more boxes.
    std::unique_ptr<ZJ05_GESPRE::F_AVANCE> frmAvance;
    if (booVentanas) {
        frmAvance = std::make_unique<ZJ05_GESPRE::F_AVANCE>();
        // The captions are fetched here, while the message object still exists; it is released
        // further down.
        frmAvance->strCancelar(strTexto(QStringLiteral("M_CANCELAR"), QString()));
        frmAvance->strTitulo(strTexto(QStringLiteral("M_DESCARGA"), QString()));
        frmAvance->lngMinimo = 1;
        frmAvance->lngMaximo = 100;
        frmAvance->lngIncremento = 1;
        // The bar runs back and forth between 1 and 100 by itself; its position says nothing about
        // how many items are left.
        frmAvance->booAutoIncremento = true;
        frmAvance->booAutoReverse = true;
        frmAvance->Mostrar();
    }
    Liberar(m_colFormatos, eventos);
    Liberar(m_colEntidades, eventos);
    m_objMensajes.reset();
    Liberar(m_colListas, eventos);
    m_objArbol.reset();
    m_objApp.reset();
    m_frmImportar = nullptr;
    // Unloaded last, so that the window stays up for the whole release.
    if (frmAvance) frmAvance->Descargar(true);
}

void clsGesImportacion::colFormatosImportacion(std::shared_ptr<Coleccion> v) {
    // Null stands for "none" and becomes an empty collection, which keeps the member usable by the
    // methods that dereference it. The other setters of shared objects follow the same rule,
    // except objAppImportacion, which may hold null.
    m_colFormatos = v ? std::move(v) : Coleccion::Nueva();
}

void clsGesImportacion::colEntidades(std::shared_ptr<Coleccion> v) {
    m_colEntidades = v ? std::move(v) : Coleccion::Nueva();
}

void clsGesImportacion::objGestorMensajes(std::shared_ptr<ZJ05_GESPRE::clsGesMSG> v) {
    // booInicializar sets the table and language on the object held at that moment and loads into
    // it, so a replacement given later must arrive already loaded.
    m_objMensajes = v ? std::move(v) : std::make_shared<ZJ05_GESPRE::clsGesMSG>();
}

void clsGesImportacion::colListas(std::shared_ptr<Coleccion> v) {
    m_colListas = v ? std::move(v) : Coleccion::Nueva();
}

void clsGesImportacion::objArbolErrores(std::shared_ptr<ZJ05_GESPRE::clsArbolErrores> v) {
    // The form number reaches only the tree held when booInicializar runs; a tree set afterwards
    // has to carry its own.
    m_objArbol = v ? std::move(v) : std::make_shared<ZJ05_GESPRE::clsArbolErrores>();
}

F_IMPORTAR* clsGesImportacion::frmImportar() const {
    return m_frmImportar.data();
}

QString clsGesImportacion::strTexto(const QString& p_strCodigo, const QString& p_strDefecto) const {
    // Each entry is itself a collection filed by language. strMensaje is asked only when the code
    // exists and has a text in the current language; in the other cases the default is returned.
    const Variante* pEntrada = m_objMensajes ? m_objMensajes->colMensajes()->pItem(p_strCodigo) : nullptr;
    const std::shared_ptr<Coleccion> entrada = pEntrada ? pEntrada->colValor() : nullptr;
    if (!entrada || !entrada->booExiste(m_objMensajes->strIdioma())) return p_strDefecto;
    return m_objMensajes->strMensaje(p_strCodigo);
}

bool clsGesImportacion::booAgregarListaCOL(std::shared_ptr<Coleccion> p_Lista, const QString& p_strNombre) {
    const QString strClave = T::UCase(T::Trim(p_strNombre));
    // A null list is registered as an empty one, so the name exists all the same.
    if (!p_Lista) p_Lista = Coleccion::Nueva();
    // The empty name is tested first, so a nameless list never reaches the collection. A name like
    // " paises " is filed as "PAISES".
    if (strClave.isEmpty() || !m_colListas->booAgregar(Variante(p_Lista), strClave)) {
        InformarError(strClave.isEmpty() ? QStringLiteral("La lista no tiene nombre.")
                                         : ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(),
                      QStringLiteral("Agregar Lista COL"));
        // The first box gives the reason; this one names the list as the caller wrote it.
        InformarSimple(QStringLiteral("Error al agregar la lista '") + p_strNombre + u'\'');
        return false;
    }
    return true;
}

bool clsGesImportacion::booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD,
                                           const QString& p_strNombre) {
    // Opening, reading and keeping each end the method on failure, so the name is taken only once
    // the full set of rows is in memory.
    const auto dtb = AbrirSoloLectura(p_strBD, QStringLiteral("Agregar Lista SQL"));
    if (!dtb) return false;
    const Cierre cierre{*dtb};
    auto filas = Coleccion::Nueva();
    // Rows that could not all be read are no list (the loader has said why).
    if (!BFG_BAS::booBAS_CargarColeccion(*dtb, *filas, p_strSQL, 0)) return false;
    return booAgregarListaCOL(filas, p_strNombre);
}

bool clsGesImportacion::booInicializar(const QString& p_strBDL) {
    const auto dtb = AbrirSoloLectura(p_strBDL, QStringLiteral("Inicializar"));
    if (!dtb) return false;
    bool booCorrecto;
    {
        const Cierre cierre{*dtb};
        // With the default name this is "IMPORTACION_MENSAJES". Table and language have to be set
        // before booCargar, which reads by them.
        m_objMensajes->strTabla(m_strNombre + QStringLiteral("_MENSAJES"));
        m_objMensajes->strIdioma(m_strIdioma);
        booCorrecto = m_objMensajes->booCargar(*dtb);
        // Entities are loaded only after the texts, which booCargarEntidades may need for its own
        // message.
        if (booCorrecto) booCorrecto = booCargarEntidades(*dtb);
    }
    // Done even when the texts or entities failed to load, but not when the database could not be
    // opened, since that returned earlier.
    m_objArbol->strModelo(m_strModelo);
    return booCorrecto;
}

bool clsGesImportacion::booCargarEntidades(ZJ05_GESBAS::BaseDatos& p_Dtb) {
    const QString strTitulo = QStringLiteral("Cargar Entidades");
    bool booCorrecto = true;
    Coleccion filas;
    // Rows that could not all be read load no entity (the loader has said why).
    if (!BFG_BAS::booBAS_CargarColeccion(p_Dtb, filas,
                                         QStringLiteral("SELECT * FROM [") + strTABLA_ENTIDADES +
                                             QStringLiteral("] ORDER BY [ORDEN]"),
                                         0)) {
        // Drops the rows read before the failure, so the loop below does nothing; the linking and
        // the check for an empty collection still run.
        filas.Vaciar();
        booCorrecto = false;
    }
    for (const Variante& v : filas) {
        const std::shared_ptr<Coleccion> fila = v.colValor();
        auto entidad = std::make_shared<clsEntidad>();
        // Must come before booCargar, which picks the Basque or Spanish columns by it.
        entidad->strIdioma = m_strIdioma;
        bool booCargada = fila && entidad->booCargar(*fila);
        if (booCargada) {
            if (entidad->strNombre.isEmpty()) {
                InformarError(QStringLiteral("Una entidad no tiene nombre (columna 'ENTIDAD')."), strTitulo);
                booCargada = false;
            } else if (!m_colEntidades->booAgregar(Variante(entidad), entidad->strNombre)) {
                InformarError(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(), strTitulo);
                booCargada = false;
            }
        }
        if (!booCargada) {
            // booCargar reads the name before the other columns, so this box can name the entity
            // even when a later column was missing. The name is empty when the row itself was
            // null.
            InformarSimple(QStringLiteral("Error al cargar la entidad '") + entidad->strNombre + u'\'');
            booCorrecto = false;
            break;
        }
    }

    // Each entity is a dependent of every entity it names as associated.
    for (const Variante& v : *m_colEntidades) {
        // Linking is a second pass because an entity may name one that comes later in the order.
        // If "A" names "B" as associated, "B" receives "A" among its dependents.
        const auto entidad = v.objComo<clsEntidad>();
        if (!entidad) continue;
        for (const Variante& n : entidad->colEntidadesAsociadas) {
            const QString strAsociada = n.strCStr();
            const Variante* pAsociada = m_colEntidades->pItem(strAsociada);
            const auto asociada = pAsociada ? pAsociada->objComo<clsEntidad>() : nullptr;
            if (!asociada) {
                InformarError(QStringLiteral("La entidad '") + strAsociada +
                                  QStringLiteral("', asociada a '") + entidad->strNombre +
                                  QStringLiteral("', no está definida."),
                              strTitulo);
                // An undefined name makes the result false but does not stop the pass, so one run
                // tells all the undefined names.
                booCorrecto = false;
                continue;
            }
            // Only the name is stored, not the entity, so two entities that name each other do not
            // keep each other alive.
            asociada->colEntidadesDependientes.booAgregar(Variante(entidad->strNombre), entidad->strNombre);
        }
    }

    // Without an entity no line of a file could be taken in.
    if (m_colEntidades->booVacia()) {
        // Also reached when the read failed and nothing had been loaded before, so this box then
        // follows the one from the loader.
        InformarError(strTexto(QStringLiteral("M_SIN_ENTIDADES"),
                               QStringLiteral("No hay ninguna entidad de importación definida: no se puede "
                                              "importar.")),
                      strTitulo);
        booCorrecto = false;
    }
    return booCorrecto;
}

bool clsGesImportacion::booAgregarFormato(const QString& p_strNombre, const QString& p_strFichero,
                                          const QString& p_strDescripcion, bool p_booEditable,
                                          const QString& p_strAvisoFormato) {
    auto formato = std::make_shared<clsFtoImportacion>();
    // A file that does not load is no format (the record format engine has said why).
    if (!formato->objVozIdoheros->booFormatos_Cargar(p_strFichero)) return false;
    formato->strNombre = T::UCase(T::Trim(p_strNombre));
    formato->strFichero = p_strFichero;
    formato->strDescripcion = p_strDescripcion;
    formato->booEditable = p_booEditable;
    formato->strNotaAviso = p_strAvisoFormato;
    if (formato->strNombre.isEmpty() || !m_colFormatos->booAgregar(Variante(formato), formato->strNombre)) {
        InformarError(formato->strNombre.isEmpty() ? QStringLiteral("El formato no tiene nombre.")
                                                   : ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida(),
                      QStringLiteral("Agregar Formato"));
        InformarSimple(QStringLiteral("Error al agregar el formato '") + p_strDescripcion +
                       QStringLiteral("' - ") + p_strNombre + QStringLiteral(".->") + p_strFichero);
        return false;
    }
    return true;
}

void clsGesImportacion::MostrarVentana() {
    auto frm = std::make_unique<F_IMPORTAR>();
    frm->strIdioma = m_strIdioma;
    // A plain pointer back to this manager. It stays valid because the wizard is destroyed before
    // this method returns.
    frm->objGesImportacion = this;
    // Set before show, so that a question asked through PreguntaSiNo while the window is opening
    // already finds it.
    m_frmImportar = frm.get();
    frm->show();
    // The wizard's own events run here until it unloads.
    QPointer<F_IMPORTAR> vigilada = frm.get();
    // The test is repeated after each inner loop: if a finished signal arrives while the wizard
    // still reports itself active, a new loop is started instead of returning early.
    while (vigilada && vigilada->booActivo()) {
        QEventLoop bucle;
        QObject::connect(vigilada, &QDialog::finished, &bucle, &QEventLoop::quit);
        QObject::connect(vigilada, &QObject::destroyed, &bucle, &QEventLoop::quit);
        // Checked again after connecting: if the wizard had already ended, no later signal would
        // come to end the loop.
        if (vigilada->booActivo()) bucle.exec();
    }
    // Cleared before the window is destroyed, so that frmImportar gives null during its
    // destruction.
    m_frmImportar = nullptr;
    frm.reset();
}

QString clsGesImportacion::strParametroIni(const QString& p_strNombre) const {
    // This class keeps no copy of the value, so a change of StrFicheroINI counts from the next
    // call.
    return BFG_FINI::strLeerFicheroINI(m_strFicheroINI, strSECCION_INI, p_strNombre, QString());
}

void clsGesImportacion::strParametroIni(const QString& p_strNombre, const QString& p_strValor) {
    BFG_FINI::EscribirFicheroINI(m_strFicheroINI, strSECCION_INI, p_strNombre, p_strValor);
}

int32_t clsGesImportacion::lngNumeroEntidad(const QString& p_strNombre) const {
    const QString strBuscado = T::UCase(T::Trim(p_strNombre));
    int32_t lngPosicion = 0;
    for (const Variante& v : *m_colEntidades) {
        // Items that are not entities are counted too, so the number matches the position that
        // Entidad expects. If "FACTURA" is second, " factura " gives 2.
        ++lngPosicion;
        const auto entidad = v.objComo<clsEntidad>();
        if (entidad && T::UCase(T::Trim(entidad->strNombre)) == strBuscado) return lngPosicion;
    }
    return 0;
}

std::shared_ptr<clsEntidad> clsGesImportacion::Entidad(int32_t p_lngPosicion) const {
    // The 0 that lngNumeroEntidad gives for an unknown name can be passed straight in; the result
    // is then null.
    const Variante* p = m_colEntidades->pItem(p_lngPosicion);
    return p ? p->objComo<clsEntidad>() : nullptr;
}

std::shared_ptr<clsFtoImportacion> clsGesImportacion::Formato(int32_t p_lngPosicion) const {
    const Variante* p = m_colFormatos->pItem(p_lngPosicion);
    return p ? p->objComo<clsFtoImportacion>() : nullptr;
}

int32_t clsGesImportacion::PreguntaSiNo(const QString& p_strMensaje) {
    F_IMPORTAR* frm = m_frmImportar.data();
    // The 0 differs from both answers, so the import object can tell that nobody was asked.
    return frm != nullptr ? frm->MensajeSiNo(p_strMensaje) : 0;
}

} // namespace ZJ05_GESIMPORTACION
