#include "ClsConversionBD.h"

#include "BFG_FIC.h"
#include "BaseDatos.h"
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "MotorBD.h"
#include "ResultadoBD.h"
#include "TransaccionBD.h"
#include "clsBDPreparada.h"
#include "MensajesCS.h"
#include "PlantillaBD.h"
#include "ValoresGrabables.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace ZJ05_GESCS {

namespace {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ErrorBD;
namespace ErroresBD = ZJ05_GESBAS::ErroresBD;

// How long the read of a file's version may take: a file from outside may be anything.
constexpr int32_t lngLIMITE_LECTURA_MS = 10000;

const QString strTABLA = QStringLiteral("TABLA");
const QString strDATOS = QStringLiteral("DATOS");

using ZJ05_GESPRE::B_Ventanas::MostrarInformacion;

// Names that are written into a statement: plain names only (those of the program's own tables
// and columns), never a text that could change what the statement does.
bool booNombreSimple(const QString& strNombre) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(strNombre).hasMatch();
}

// The column names of a table of a schema of the connection, in their order.
bool booColumnas(BaseDatos& dtb, const QString& strEsquema, const QString& strTabla, QStringList& columnas,
                 ErrorBD& error) {
    columnas.clear();
    auto r = dtb.AbrirResultado(QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"),
                                {Variante(strTabla), Variante(strEsquema)}, error);
    if (!r) return false;
    while (!r->booEOF()) {
        columnas << r->strTexto(0);
        if (!r->booMoverSiguiente(error)) return false;
    }
    return true;
}

} // namespace

ClsConversionBD::ClsConversionBD() = default;
ClsConversionBD::~ClsConversionBD() = default;

bool ClsConversionBD::booAgregarTabla(const QString& p_strTabla, bool p_booTraspasarDatos) {
    const QString strNombre = p_strTabla.trimmed().toUpper();
    booTransferirTodas = false;
    auto registro = Coleccion::Nueva();
    registro->booAgregar(Variante(strNombre), strTABLA);
    registro->booAgregar(Variante(p_booTraspasarDatos), strDATOS);
    if (m_colTablas.booAgregar(Variante(registro), strNombre)) return true;
    MostrarInformacion(ErroresBD::strTextoClaveRepetida(), QStringLiteral("booAgregarTabla"));
    Plataforma::MsgBox(QStringLiteral("Nombre de Tabla repetido '") + strNombre + QStringLiteral("'."));
    return false;
}

bool ClsConversionBD::booTablaConsignada(const QString& p_strTabla) const {
    // As the engine tells its tables apart (and the design check with it): "PERSONAS " is another
    // table than PERSONAS.
    for (int32_t i = 1; i <= m_colTablas.Count(); ++i)
        if (ZJ05_GESBAS::PlantillaBD::booMismoNombre(m_colTablas.strClave(i), p_strTabla)) return true;
    return false;
}

// The version through an open connection, or by opening the file as one from outside.
bool ClsConversionBD::booLeerVersion(const QString& p_strBD, BaseDatos* dtbAbierta, int32_t& lngVersion) {
    const QString strTitulo = QStringLiteral("Nueva Versión");
    lngVersion = 0;
    if (!BFG_FIC::booExisteFichero(p_strBD)) {
        MostrarInformacion(
            QString::fromUtf8("No se encuentra la base de datos cuya versión desea consultar.\r\n\r\n"
                              "Base de datos: ") +
                p_strBD,
            strTitulo);
        return false;
    }
    ErrorBD error;
    std::shared_ptr<BaseDatos> dtbPropia;
    if (!dtbAbierta) {
        dtbPropia = ZJ05_GESBAS::MotorBD().AbrirBaseDatosAjena(p_strBD, false, error);
        if (dtbPropia) dtbPropia->EstablecerLimiteTiempo(lngLIMITE_LECTURA_MS);
        dtbAbierta = dtbPropia.get();
    }
    bool booBien = false;
    if (dtbAbierta) {
        if (auto r = dtbAbierta->AbrirResultado(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"), error)) {
            const Variante v = r->Valor(0);
            booBien = !r->booEOF() && !r->booEsNulo(0) && v.booCLng(lngVersion);
            r->Cerrar();
            if (!booBien)
                error = ErroresBD::Error(
                    ErroresBD::lngRESERVADO,
                    QString::fromUtf8("La base de datos '%1' no tiene número de versión.").arg(p_strBD));
        }
    }
    if (dtbPropia) dtbPropia->Cerrar();
    if (!booBien) {
        lngVersion = 0;
        MostrarInformacion(error.strDescripcion, strTitulo);
    }
    return booBien;
}

int32_t ClsConversionBD::lngVersionBD(const QString& p_strBD) {
    int32_t lngVersion = 0;
    booLeerVersion(p_strBD, nullptr, lngVersion);
    return lngVersion;
}

bool ClsConversionBD::booTranspasarDatos(const QString& p_strBD_Origen, const QString& p_strBD_Destino) {
    const QString strTitulo = QStringLiteral("Transpasar Datos");
    bool booFallo = false;
    if (p_strBD_Origen.isEmpty()) {
        MostrarInformacion(QStringLiteral("Debe establecer el parametro 'strBD_Origen'."));
        booFallo = true;
    }
    if (p_strBD_Destino.isEmpty()) {
        MostrarInformacion(QStringLiteral("Debe establecer el parametro 'strBD_Destino'."));
        booFallo = true;
    }
    if (booFallo) return false;

    // The destination is held open exclusively from here to its replacement: nobody else can
    // open it meanwhile, and a journal that a crash left in it is played back first.
    int32_t lngOrigen = 0;
    int32_t lngDestino = 0;
    if (!BFG_FIC::booExisteFichero(p_strBD_Origen)) return booLeerVersion(p_strBD_Origen, nullptr, lngOrigen);
    if (!BFG_FIC::booExisteFichero(p_strBD_Destino))
        return booLeerVersion(p_strBD_Destino, nullptr, lngDestino);
    ErrorBD error;
    const std::shared_ptr<BaseDatos> dtbDestino =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatos(p_strBD_Destino, true, false, error);
    if (!dtbDestino) {
        MostrarInformacion(error.strDescripcion, strTitulo);
        return false;
    }
    // Equal versions or not, the rows go into a new file of the destination's design.
    // The origin's version is read once its design is known to be the program's: a version table
    // of another kind could make the read do anything.
    if (!booLeerVersion(p_strBD_Destino, dtbDestino.get(), lngDestino) || !booComprobarTablas(*dtbDestino) ||
        (m_strComprobada != strHuella(p_strBD_Origen, p_strBD_Destino, false) &&
         !booComprobarOrigen(p_strBD_Origen, *dtbDestino, false)) ||
        !booLeerVersion(p_strBD_Origen, nullptr, lngOrigen)) {
        dtbDestino->Cerrar();
        return false;
    }

    clsBDPreparada nueva(fnFallo);
    QString strError;
    bool booBien = nueva.booCrear(p_strBD_Destino, strError);
    if (booBien && !booCopiarRegistrosTablas(p_strBD_Origen, p_strBD_Destino, nueva.strRuta())) {
        dtbDestino->Cerrar();
        return false;
    }
    QString strBAK;
    // Its foreign keys were checked in the transaction that filled it, before its commit.
    booBien = booBien && nueva.booComprobar(strError, false) && nueva.booSincronizar(strError) &&
              nueva.booReemplazar(*dtbDestino, strBAK, strError);
    dtbDestino->Cerrar();
    if (!booBien) {
        MostrarInformacion(strError, strTitulo);
        return false;
    }
    m_strFicheroBAK = strBAK;
    return true;
}

QString ClsConversionBD::strHuella(const QString& strOrigen, const QString& strDestino,
                                   bool booExacta) const {
    QStringList partes{booExacta ? QStringLiteral("exacta") : QStringLiteral("datos")};
    for (const QString& f : {strOrigen, strDestino}) {
        const QString strRuta = QFileInfo(f).absoluteFilePath();
        partes << strRuta << QString::fromLatin1(ZJ05_GESBAS::bytEstadoFichero(strRuta).toHex());
    }
    return partes.join(u'|');
}

QStringList ClsConversionBD::TablasConDatos() const {
    QStringList tablas;
    for (const Variante& v : m_colTablas) {
        bool booDatos = false;
        if (v.colValor()->Item(strDATOS).booCBool(booDatos) && booDatos)
            tablas << v.colValor()->Item(strTABLA).strCStr();
    }
    return tablas;
}

bool ClsConversionBD::booComprobarCopia(const QString& p_strBD_Origen, const QString& p_strBD_Destino,
                                        bool booExacta) {
    // Opened as the transfer opens it, for writing: a journal that a crash left beside it is played
    // back (a connection that only reads could not), and nothing else is written.
    ErrorBD error;
    const std::shared_ptr<BaseDatos> dtbDestino =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatos(p_strBD_Destino, false, false, error);
    if (!dtbDestino) {
        MostrarInformacion(error.strDescripcion, QStringLiteral("Transpasar Datos"));
        return false;
    }
    const bool booBien = booComprobarOrigen(p_strBD_Origen, *dtbDestino, booExacta);
    dtbDestino->Cerrar();
    return booBien;
}

bool ClsConversionBD::booComprobarOrigen(const QString& strOrigen, BaseDatos& dtbDestino, bool booExacta) {
    m_strComprobada.clear();
    ErrorBD error;
    ZJ05_GESBAS::PlantillaBD destino;
    if (!dtbDestino.booLeerDiseño(destino, error)) {
        MostrarInformacion(error.strDescripcion, strTituloRestaurar());
        return false;
    }
    if (!booComprobarContra(strOrigen, destino, booExacta, false)) return false;
    m_strComprobada = strHuella(strOrigen, dtbDestino.strRuta(), booExacta);
    return true;
}

bool ClsConversionBD::booComprobarSalvable(const QString& p_strBD, const ZJ05_GESBAS::PlantillaBD& p_Diseño) {
    return booComprobarContra(p_strBD, p_Diseño, false, true);
}

bool ClsConversionBD::booRechazaDiferencia(const ZJ05_GESBAS::DiferenciaDiseño& d, const QStringList& tablas,
                                           bool booExacta) {
    using C = ZJ05_GESBAS::DiferenciaDiseño::Clase;
    // What the transfer would meet. The origin's design goes nowhere: its stored queries, indexes
    // and triggers differ or are missing harmlessly, and what a later build may add harmlessly is not
    // carried over (Diferencias leaves it out), but anything else it holds of its own, or a table
    // carried over in another form, is refused. A file that would replace the destination whole must have
    // its very design. A table carried over needs every column of the destination's; a column it
    // has besides, or one of another declared type, is not carried or is checked as a value. A table
    // it lacks (a backup of a version before the table) stays empty.
    const bool booTablaPlantilla = d.objeto == ZJ05_GESBAS::ClaseObjetoBD::Tabla && d.clase != C::Sobra;
    return booExacta || d.clase == C::Sobra || d.clase == C::OtraClase ||
           (booTablaPlantilla ? tablas.contains(d.strNombre, Qt::CaseInsensitive) &&
                                    (d.clase == C::FaltaColumna || d.clase == C::Texto)
                              : !d.booSubsanable());
}

bool ClsConversionBD::booComprobarContra(const QString& strOrigen, const ZJ05_GESBAS::PlantillaBD& destino,
                                         bool booExacta, bool booSalvar) {
    using ZJ05_GESBAS::DiferenciaDiseño;
    using ZJ05_GESBAS::PlantillaBD;
    namespace MS = MensajesCS;
    const QString strTitulo = booSalvar ? strTituloSalvar() : strTituloRestaurar();
    ErrorBD error;
    PlantillaBD origen;
    const std::shared_ptr<BaseDatos> dtbOrigen =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatosAjena(strOrigen, false, error);
    if (!dtbOrigen || !dtbOrigen->booLeerDiseño(origen, error)) {
        if (dtbOrigen) dtbOrigen->Cerrar();
        MostrarInformacion(error.strDescripcion, strTitulo);
        return false;
    }
    const QStringList tablas = booExacta ? QStringList() : TablasConDatos();
    std::vector<DiferenciaDiseño> rechazos;
    for (const DiferenciaDiseño& d : destino.Diferencias(origen, {}, !booExacta))
        if (booRechazaDiferencia(d, tablas, booExacta)) rechazos.push_back(d);
    if (!rechazos.empty()) {
        dtbOrigen->Cerrar();
        QStringList partes;
        for (size_t i = 0; i < rechazos.size() && i < 5; ++i)
            partes << PlantillaBD::strDescribir(rechazos[i], strIdioma);
        MostrarInformacion(strMensajeCS(strBDLectura, booSalvar ? MS::lngDISEÑO_SALVAR : MS::lngDISEÑO,
                                        strIdioma, {partes.join(QStringLiteral("; "))}),
                           strTitulo);
        return false;
    }

    // Every value carried over, as a save would check it, by the destination's column.
    QStringList revisar = tablas;
    if (booExacta)
        for (const ZJ05_GESBAS::ObjetoBD& o : destino.Objetos())
            if (o.clase == ZJ05_GESBAS::ClaseObjetoBD::Tabla) revisar << o.strNombre;
    // The whole numbers within the digits of the program's fields, as its definitions declare them.
    ZJ05_GESBAS::CifrasColumnas cifras;
    if (!cifras.booLeer(strBDLectura, error)) {
        dtbOrigen->Cerrar();
        MostrarInformacion(error.strDescripcion, strTitulo);
        return false;
    }
    const ZJ05_GESBAS::ReglasValores reglas(destino, cifras);
    for (const QString& t : revisar) {
        const ZJ05_GESBAS::ReglasTabla* pReglas = reglas.pTabla(t);
        if (!pReglas || !origen.pObjeto(t)) continue;
        bool booEncontrado = false;
        ZJ05_GESBAS::ValoresBD::ValorNoGrabable v;
        if (!ZJ05_GESBAS::ReglasValores::booBuscar(*dtbOrigen, QStringLiteral("main"), pReglas->strTabla,
                                                   *pReglas, booEncontrado, v, error)) {
            dtbOrigen->Cerrar();
            MostrarInformacion(error.strDescripcion, strTitulo);
            return false;
        }
        if (!booEncontrado) continue;
        dtbOrigen->Cerrar();
        const QString strMotivo = ZJ05_GESBAS::ValoresGrabables::strMotivo(
            v, [this](int32_t n) { return strTextoCS(strBDLectura, n, strIdioma); });
        MostrarInformacion(strMensajeCS(strBDLectura, booSalvar ? MS::lngVALOR_SALVAR : MS::lngVALOR,
                                        strIdioma, {pReglas->strTabla, v.strClave, v.strColumna, strMotivo}),
                           strTitulo);
        return false;
    }
    dtbOrigen->Cerrar();
    return true;
}

bool ClsConversionBD::booComprobarTablas(BaseDatos& dtb) {
    const QString strTitulo = QStringLiteral("booComprobarTablas");
    if (booTransferirTodas) return true;
    ErrorBD error;
    // A table a later build added on its own, which nothing of the program's reads, is not counted.
    ZJ05_GESBAS::PlantillaBD diseño;
    if (!dtb.booLeerDiseño(diseño, error)) {
        MostrarInformacion(error.strDescripcion, strTitulo);
        return false;
    }
    auto r = dtb.AbrirResultado(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"), error);
    if (!r) {
        MostrarInformacion(error.strDescripcion, strTitulo);
        return false;
    }
    int32_t lngTablas = 0;
    while (!r->booEOF()) {
        const QString strNombre = r->strTexto(0);
        // The engine's own tables, as the system tables were passed over.
        if (!strNombre.startsWith(QLatin1StringView("sqlite_"), Qt::CaseInsensitive) &&
            (booTablaConsignada(strNombre) || !diseño.booTablaIndependiente(strNombre))) {
            ++lngTablas;
            if (!booTablaConsignada(strNombre)) {
                r->Cerrar();
                MostrarInformacion(QStringLiteral("No se encuentra la tabla '") + strNombre +
                                   QStringLiteral("'."));
                return false;
            }
        }
        if (!r->booMoverSiguiente(error)) {
            MostrarInformacion(error.strDescripcion, strTitulo);
            return false;
        }
    }
    r->Cerrar();
    if (lngTablas != m_colTablas.Count()) {
        MostrarInformacion(
            QString::fromUtf8("El número de tablas de la BD %1 es diferente al de tablas consignadas %2.")
                .arg(lngTablas)
                .arg(m_colTablas.Count()));
        return false;
    }
    return true;
}

namespace {

// A name in square brackets, as the statements write names (the brackets cannot hold a "]": such
// a name is refused before).
QString strId(const QString& strNombre) {
    return u'[' + strNombre + u']';
}

// A whole number that a PRAGMA of the schema gives; false when it gives none.
bool booNumeroPragma(BaseDatos& dtb, const QString& strSQL, int64_t& lngValor, ErrorBD& error) {
    auto r = dtb.AbrirResultado(strSQL, error);
    if (!r) return false;
    bool booBien = false;
    if (!r->booEOF()) lngValor = r->strTexto(0).toLongLong(&booBien);
    r->Cerrar();
    if (!booBien) error = ErroresBD::Error(ErroresBD::lngRESERVADO, strSQL);
    return booBien;
}

} // namespace

// Into the new destination, a file that starts empty: the old destination's design, object by
// object as it holds them (its tables first, their indexes, views and triggers once the rows are
// in, so that no trigger of it runs on them), the rows of the tables that are not carried over from
// the old destination, and those of the tables carried over from the origin, all in one
// transaction whose foreign keys are checked at its end. Columns go by name: those both tables
// have, in the destination's order; a table the origin lacks stays empty. A file filled from empty
// needs no journal of what it held before, so the run takes no more memory for a larger database.
bool ClsConversionBD::booCopiarRegistrosTablas(const QString& p_strOrigen, const QString& p_strDestino,
                                               const QString& p_strNueva) {
    const QString strTitulo = QStringLiteral("Copia Registro de Tablas");
    ErrorBD error;
    // The new file is filled here and checked afterwards: it is nobody's database yet, so it takes
    // no full check before its first write (the restore is what mends a damaged working database).
    const std::shared_ptr<BaseDatos> dtb =
        ZJ05_GESBAS::MotorBD().AbrirBaseDatosEnPreparacion(p_strNueva, error);
    if (!dtb) {
        MostrarInformacion(error.strDescripcion, strTitulo);
        return false;
    }
    const QStringList tablas = TablasConDatos();
    for (const QString& t : tablas)
        if (!booNombreSimple(t)) {
            MostrarInformacion(QString::fromUtf8("El nombre de tabla '%1' no es válido.").arg(t), strTitulo);
            dtb->Cerrar();
            return false;
        }

    // What the schemas hold may run only harmless functions here. The new file needs no waits for
    // the disk: on a failure it is deleted whole, and once complete it is put on disk before it
    // replaces the old one. Its cache is a few MB whatever the data: a page written out before the
    // commit costs no journal. Its foreign keys are checked all at once before the commit (so the
    // order in which the tables are filled does not matter: a row left without its parent refuses
    // the commit).
    bool booBien = dtb->booEjecutar(QStringLiteral("PRAGMA trusted_schema=OFF"), error) &&
                   dtb->booEjecutar(QStringLiteral("PRAGMA journal_mode=MEMORY"), error) &&
                   dtb->booEjecutar(QStringLiteral("PRAGMA synchronous=OFF"), error) &&
                   dtb->booEjecutar(QStringLiteral("PRAGMA cache_size=-8192"), error) &&
                   dtb->booEjecutar(QStringLiteral("PRAGMA foreign_keys=OFF"), error) &&
                   dtb->booEjecutar(QStringLiteral("ATTACH DATABASE ? AS actual"),
                                    {Variante(BaseDatos::strUriFichero(p_strDestino, true))}, error);
    const bool booAdjuntaActual = booBien;
    booBien = booBien && dtb->booEjecutar(QStringLiteral("ATTACH DATABASE ? AS origen"),
                                          {Variante(BaseDatos::strUriFichero(p_strOrigen, true))}, error);
    const bool booAdjuntaOrigen = booBien;

    // The file's own settings, as the old one's, before its first page is written.
    int64_t lngPagina = 0, lngVacio = 0, lngVersion = 0, lngAplicacion = 0;
    booBien = booBien && booNumeroPragma(*dtb, QStringLiteral("PRAGMA actual.page_size"), lngPagina, error) &&
              booNumeroPragma(*dtb, QStringLiteral("PRAGMA actual.auto_vacuum"), lngVacio, error) &&
              booNumeroPragma(*dtb, QStringLiteral("PRAGMA actual.user_version"), lngVersion, error) &&
              booNumeroPragma(*dtb, QStringLiteral("PRAGMA actual.application_id"), lngAplicacion, error) &&
              dtb->booEjecutar(QStringLiteral("PRAGMA main.page_size=%1").arg(lngPagina), error) &&
              dtb->booEjecutar(QStringLiteral("PRAGMA main.auto_vacuum=%1").arg(lngVacio), error) &&
              dtb->booEjecutar(QStringLiteral("PRAGMA main.user_version=%1").arg(lngVersion), error) &&
              dtb->booEjecutar(QStringLiteral("PRAGMA main.application_id=%1").arg(lngAplicacion), error);

    // The old destination's objects, in its order, by kind.
    struct Objeto {
        QString strTipo, strNombre, strSQL;
    };
    std::vector<Objeto> objetos;
    if (booBien) {
        if (auto r = dtb->AbrirResultado(
                QStringLiteral("SELECT type, name, sql FROM actual.sqlite_master WHERE sql IS NOT NULL AND "
                               "lower(substr(name, 1, 7)) <> 'sqlite_' ORDER BY rowid"),
                error)) {
            while (booBien && !r->booEOF()) {
                objetos.push_back({r->strTexto(0), r->strTexto(1), r->strTexto(2)});
                booBien = r->booMoverSiguiente(error);
            }
            r->Cerrar();
        } else {
            booBien = false;
        }
    }
    const auto Crear = [&](bool booTablas) {
        for (const Objeto& o : objetos) {
            if (!booBien) return;
            if ((o.strTipo == QLatin1StringView("table")) == booTablas)
                booBien = dtb->booEjecutar(o.strSQL, error);
        }
    };

    if (booBien) {
        ZJ05_GESBAS::TransaccionBD trans(*dtb, error);
        booBien = trans.booActiva();
        Crear(true);
        for (const Objeto& o : objetos) {
            if (!booBien) break;
            if (o.strTipo != QLatin1StringView("table")) continue;
            if (o.strNombre.contains(u']')) {
                error = ErroresBD::Error(
                    ErroresBD::lngRESERVADO,
                    QString::fromUtf8("El nombre de tabla '%1' no es válido.").arg(o.strNombre));
                booBien = false;
                break;
            }
            const bool booTraspasar = tablas.contains(o.strNombre, Qt::CaseInsensitive);
            const QString strEsquema = booTraspasar ? QStringLiteral("origen") : QStringLiteral("actual");
            QStringList destino, origen;
            if (!booColumnas(*dtb, QStringLiteral("main"), o.strNombre, destino, error) ||
                !booColumnas(*dtb, strEsquema, o.strNombre, origen, error)) {
                booBien = false;
                break;
            }
            if (origen.isEmpty()) continue; // the origin has no such table
            QSet<QString> enOrigen;
            for (const QString& c : origen)
                enOrigen.insert(c.toUpper());
            QStringList comunes;
            for (const QString& c : destino)
                if (enOrigen.contains(c.toUpper())) {
                    if (c.contains(u']')) {
                        error = ErroresBD::Error(
                            ErroresBD::lngRESERVADO,
                            QString::fromUtf8("El nombre de campo '%1' no es válido.").arg(c));
                        booBien = false;
                        break;
                    }
                    comunes << strId(c);
                }
            if (!booBien) break;
            if (comunes.isEmpty()) continue;
            if (booTraspasar && booFalla(fnFallo, PasosCopia::TRANSFERIR)) {
                error = ErroresBD::Error(ErroresBD::lngRESERVADO, strFalloProvocado(PasosCopia::TRANSFERIR));
                booBien = false;
                break;
            }
            const QString strColumnas = comunes.join(QStringLiteral(", "));
            booBien = dtb->booEjecutar(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                                           .arg(strId(o.strNombre), strColumnas, strEsquema),
                                       error);
        }
        // The counters of AUTOINCREMENT keys never go back.
        if (booBien) {
            bool booContadores = false;
            if (auto r = dtb->AbrirResultado(
                    QStringLiteral(
                        "SELECT 1 FROM actual.sqlite_master WHERE name = 'sqlite_sequence' AND "
                        "EXISTS (SELECT 1 FROM main.sqlite_master WHERE name = 'sqlite_sequence')"),
                    error)) {
                booContadores = !r->booEOF();
                r->Cerrar();
            } else {
                booBien = false;
            }
            booBien =
                booBien &&
                (!booContadores ||
                 (dtb->booEjecutar(QStringLiteral("UPDATE main.sqlite_sequence SET seq = (SELECT a.seq FROM "
                                                  "actual.sqlite_sequence a WHERE a.name = "
                                                  "main.sqlite_sequence.name) WHERE seq < (SELECT a.seq FROM "
                                                  "actual.sqlite_sequence a WHERE a.name = "
                                                  "main.sqlite_sequence.name)"),
                                   error) &&
                  dtb->booEjecutar(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) "
                                                  "SELECT a.name, a.seq FROM actual.sqlite_sequence "
                                                  "a WHERE NOT EXISTS (SELECT 1 FROM "
                                                  "main.sqlite_sequence m WHERE m.name = a.name)"),
                                   error)));
        }
        Crear(false);
        if (booBien) {
            if (auto r = dtb->AbrirResultado(QStringLiteral("PRAGMA main.foreign_key_check"), error)) {
                if (!r->booEOF()) {
                    error = ErroresBD::Error(ErroresBD::lngFALTA_REGISTRO_RELACIONADO, r->strTexto(2));
                    booBien = false;
                }
                r->Cerrar();
            } else {
                booBien = false;
            }
        }
        booBien = booBien && trans.booConfirmar(error);
    }
    ErrorBD ignorado;
    if (booAdjuntaOrigen) dtb->booEjecutar(QStringLiteral("DETACH DATABASE origen"), ignorado);
    if (booAdjuntaActual) dtb->booEjecutar(QStringLiteral("DETACH DATABASE actual"), ignorado);
    dtb->Cerrar();
    if (!booBien) MostrarInformacion(error.strDescripcion, strTitulo);
    return booBien;
}

} // namespace ZJ05_GESCS
