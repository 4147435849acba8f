/*
 * Lets the user choose how much of last year's data to bring, and copies it with INSERT ... SELECT
 * between two SQLite files joined on one connection. A button press sets the kind of copy, runs it
 * and turns its outcome into the dialog's result and, on failure, into booTerminarPrograma. Inside
 * the copy, each table's new rows are checked right after their insertion; the first failure
 * clears a shared flag that makes the remaining steps do nothing and ends in a rollback. booActivo
 * holds the window open until done() clears it, which is what the waiting caller looks at.
 */
#include "F_RDZ83.h"

#include "ApoyoVentanas.h"
#include "PAZ83_MAIN.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "ResultadoBD.h"
#include "TransaccionBD.h"
#include "ValoresGrabables.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace PAZ83 {

namespace {

using ZJ05_GESBAS::BaseDatos;
using ZJ05_GESBAS::ErrorBD;

const QString strTITULO_ERROR = QString::fromUtf8("Recuperar Año Anterior");
// The year the withholders are brought into.
constexpr int intEJERCICIO = 2005;
// Name under which last year's database is attached to the working database's connection.
const QString strESQUEMA = QStringLiteral("ANTERIOR");

// 6945 by 3615 twips at 96 dots an inch.
constexpr int intANCHO = ApoyoVentanas::Px(6945);
// At fifteen twips a pixel these are 463 by 241 pixels.
constexpr int intALTO = ApoyoVentanas::Px(3615);

// Messages of the recovery (group "PAN").
constexpr int32_t lngMSG_NO_RECUPERADO = 40;
// Carries the table in %1; used both for a statement the engine refused and for a value the check
// refused.
constexpr int32_t lngMSG_TABLA_NO_COPIADA = 401;
// Information only: the recovery goes on with the other tables.
constexpr int32_t lngMSG_FALTA_TABLA = 402;
// Last year's file could not be attached to the working connection.
constexpr int32_t lngMSG_NO_SE_LEE = 403;
// Its %1 to %4 are the table, the row's key, the column and the reason, in that order.
constexpr int32_t lngMSG_VALOR = 404;
// The temporary view over the rows that a copy has just brought.
const QString strFILAS_NUEVAS = QStringLiteral("ZJ_FILAS_RECUPERADAS");

// An SQLite URI for a file opened read-only: "file:", the absolute path with every byte
// outside the unreserved characters and "/" percent-encoded, "?mode=ro". It travels as a bound
// value, never inside the statement.
QString strUriSoloLectura(const QString& strRuta) {
    // Encoding keeps a "?", "#" or "%" in a folder name from being read as URI syntax. For
    // instance "C:/Año 1/x.mdb" becomes "file:C%3A/A%C3%B1o%201/x.mdb?mode=ro": the "ñ" is two
    // UTF-8 bytes and so gives two escapes.
    const QByteArray bytes = QFileInfo(strRuta).absoluteFilePath().toUtf8();
    QString r = QStringLiteral("file:");
    static const char HEX[] = "0123456789ABCDEF";
    // The bytes are taken as unsigned so that those above 127 shift down to an index from 0 to 15;
    // a negative char would read outside HEX.
    for (unsigned char c : bytes) {
        const bool booLibre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (booLibre) {
            r += QChar(c);
        } else {
            r += u'%';
            r += QChar(HEX[c >> 4]);
            r += QChar(HEX[c & 15]);
        }
    }
    return r + QStringLiteral("?mode=ro");
}

// Hourglass for as long as the object lives.
class RelojArena {
public:
    // Qt stacks override cursors, so each one set needs exactly one restore. Tying the pair to an
    // object covers every early return of the copy.
    RelojArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojArena() { QApplication::restoreOverrideCursor(); }
    // A copied object would restore the cursor a second time, hence no copying.
    RelojArena(const RelojArena&) = delete;
    RelojArena& operator=(const RelojArena&) = delete;
};

// Boxes raised during the copy bear this fixed caption; the closing message in PulsarBoton takes
// the title band's text instead.
void MostrarError(const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTITULO_ERROR);
}

} // namespace

// Builds the window with complete Spanish texts of its own, so it is usable even if Cargar finds
// no screen definition. Controls of one array share an object name and are told apart by their
// "Index" property.
F_RDZ83::F_RDZ83(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(m_strPantalla);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 8);

    // Title band: white on dark blue, a small picture at its left.
    auto* banda = new QWidget(this);
    banda->setObjectName(QStringLiteral("Picture1"));
    ApoyoVentanas::ColoresTitulo(*banda);
    auto* capaBanda = new QHBoxLayout(banda);
    auto* imagen = new QLabel(banda);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(24, 24));
    capaBanda->addWidget(imagen);
    m_LblDat = new QLabel(QString::fromUtf8("Recuperación de datos del ejercicio anterior"), banda);
    m_LblDat->setObjectName(QStringLiteral("LblDat"));
    m_LblDat->setProperty("Index", 0);
    ApoyoVentanas::PonerFuente(*m_LblDat, 13.5, true);
    capaBanda->addWidget(m_LblDat, 1);
    capa->addWidget(banda);

    const QString strNota = QString::fromUtf8(
        "NOTA: Los importes del resumen anual de retenciones e ingresos a cuenta ingresados del ejercicio "
        "anterior no se recuperan.");
    // The index is not the position on screen: 0 is the question, 1 to 3 stand beside buttons 0 to
    // 2, 4 explains the second choice, and 5 and 6 repeat the note under each of the two copying
    // choices. The grid below shows them in the order 0, 1, 5, 2, 4, 6, 3.
    const QString textos[7] = {
        QString::fromUtf8("¿ Desea recuperar los datos del ejercicio anterior ?"),
        QString::fromUtf8(
            "SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior."),
        QString::fromUtf8("SÍ, deseo recuperarlos, pero: "),
        QString::fromUtf8("NO deseo recuperarlos."),
        QString::fromUtf8("A) De los perceptores (trabajadores) solo me interesa recuperar sus datos "
                          "identificativos, ya que los datos económicos serán distintos."),
        strNota,
        strNota,
    };
    for (int i = 0; i < 7; ++i) {
        m_Lbl[i] = new QLabel(textos[i], this);
        m_Lbl[i]->setObjectName(QStringLiteral("Lbl"));
        m_Lbl[i]->setProperty("Index", i);
        m_Lbl[i]->setWordWrap(true);
    }
    for (int i : {5, 6}) {
        QFont f = m_Lbl[i]->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        f.setItalic(true);
        m_Lbl[i]->setFont(f);
    }
    for (int i = 0; i < 3; ++i) {
        m_Cmd[i] = new QPushButton(QStringLiteral("..."), this);
        m_Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_Cmd[i]->setProperty("Index", i);
        // Push buttons in a QDialog are auto-default, and Enter could then start a copy; here it
        // must be a click or the space bar.
        m_Cmd[i]->setAutoDefault(false);
        m_Cmd[i]->setFixedWidth(m_Cmd[i]->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
        connect(m_Cmd[i], &QPushButton::clicked, this, [this, i] { PulsarBoton(i); });
    }

    auto* rejilla = new QGridLayout;
    rejilla->setContentsMargins(12, 4, 12, 0);
    rejilla->addWidget(m_Lbl[0], 0, 0, 1, 2);
    rejilla->addWidget(m_Cmd[0], 1, 0, Qt::AlignTop);
    rejilla->addWidget(m_Lbl[1], 1, 1);
    rejilla->addWidget(m_Lbl[5], 2, 1);
    rejilla->addWidget(m_Cmd[1], 3, 0, Qt::AlignTop);
    rejilla->addWidget(m_Lbl[2], 3, 1);
    rejilla->addWidget(m_Lbl[4], 4, 1);
    rejilla->addWidget(m_Lbl[6], 5, 1);
    rejilla->addWidget(m_Cmd[2], 6, 0, Qt::AlignTop);
    rejilla->addWidget(m_Lbl[3], 6, 1);
    rejilla->setColumnStretch(1, 1);
    capa->addLayout(rejilla);
    capa->addStretch(1);

    // Its own size, or taller when the texts (wrapped at that width) need more room.
    const int intAlto =
        layout()->hasHeightForWidth() ? layout()->heightForWidth(intANCHO) : sizeHint().height();
    // The height is measured with the built-in texts, before Cargar can replace them.
    setFixedSize(intANCHO, std::max(intALTO, intAlto));
}

// Loads at the first show and not in the constructor, because the caller sets the language and the
// managers in between. The flag keeps later shows from loading again.
void F_RDZ83::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(evento);
}

void F_RDZ83::Cargar() {
    // Errors while loading are passed over: the layout's own texts stay.
    ZJ05_GESPAN::clsGestorPantallas* gp = pGestorPantallas ? pGestorPantallas : goGestorPantallas.get();
    // A manager given by the caller goes before the program's own; with neither there is nothing
    // to load.
    if (!gp) return;
    const std::shared_ptr<ZJ05_GESPAN::clsDefinicionPantalla> def = gp->Definicion(m_strPantalla);
    if (def) def->booInicializarPantalla(*this, strIdioma, false);
}

// The flag falls before the base class emits finished(), so whoever handles that signal already
// finds the window inactive.
void F_RDZ83::done(int r) {
    booActivo = false;
    QDialog::done(r);
}

// QDialog sends Escape here. Button 2 therefore has to close through done(), since calling
// reject() would do nothing.
void F_RDZ83::reject() {
    // No close box and no Escape: only the three buttons close the window.
}

// Refuses a close that comes from the system, such as Alt+F4, while the choice is pending; once
// done() has cleared booActivo the event takes its normal course.
void F_RDZ83::closeEvent(QCloseEvent* evento) {
    if (booActivo)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

// Asks one catalogue only: when the caller's manager lacks the message, the program's own is not
// tried and strDefecto is returned. With no manager at all the default is used too.
QString F_RDZ83::strMensaje(int32_t lngNumero, const QString& strDefecto, const QString& strGrupo) {
    QString s;
    if (pGestorMensajes)
        s = pGestorMensajes->strMensaje(strGrupo, lngNumero, strIdioma);
    else if (goGestorMensajes)
        s = ObtenerMensaje(strGrupo, lngNumero, strIdioma);
    return s.isEmpty() ? strDefecto : s;
}

// The copy can show message boxes, which process events, so a second press might arrive while the
// first is still at work; m_booCopiando turns it away, besides the disabled window.
void F_RDZ83::PulsarBoton(int intIndice) {
    if (m_booCopiando || !booActivo) return;
    if (intIndice == 2) {
        done(QDialog::Rejected);
        return;
    }
    if (intIndice != 0 && intIndice != 1) return;
    // Must be set before the copy, which reads it when it reaches the recipients.
    m_booCopiaExacta = intIndice == 0;
    setEnabled(false);
    m_booCopiando = true;
    const bool booBien = booCopiarEjercicioAnterior();
    m_booCopiando = false;
    setEnabled(true);
    // The program is marked for ending before done() is called: done() clears booActivo, the
    // caller's wait ends there, and the next thing it reads is booTerminarPrograma.
    if (!booBien) {
        Plataforma::MsgBox(strMensaje(lngMSG_NO_RECUPERADO,
                                      QString::fromUtf8("No se han podido recuperar los datos del "
                                                        "ejercicio anterior. El programa se cerrará.")),
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                           m_LblDat->text());
        // The start-up reads this and goes straight to its shut-down.
        booTerminarPrograma = true;
    }
    done(booBien ? QDialog::Accepted : QDialog::Rejected);
}

// Returns true when the transaction was committed or there was no database to copy from, and false
// when a connection, the attachment or a step of the copy failed. A table missing from last year's
// database does not count as a failure.
bool F_RDZ83::booCopiarEjercicioAnterior() {
    RelojArena reloj;
    // No earlier database: the choice is accepted and this year's database is not even opened.
    if (strBaseDatosAnterior.trimmed().isEmpty()) return true;

    // Last year's database read-only (the storage object offers retry or cancel), and this
    // year's read-write.
    ZJ05_GESBAS::clsInterfazAlmacDAO36 anterior;
    if (!anterior.booConectar(strBaseDatosAnterior, false, true) || !anterior.Dtb()) return false;
    ZJ05_GESBAS::clsInterfazAlmacDAO36 destino;
    if (!destino.booConectar(strBaseDestino, false, false) || !destino.Dtb()) return false;
    // These references point into the two storage objects, which must stay alive until the end of
    // the method. ant serves to look up tables and columns; the rows themselves are read through
    // dst.
    BaseDatos& ant = *anterior.Dtb();
    BaseDatos& dst = *destino.Dtb();

    ErrorBD error;
    // The source read through the working database's connection, so that the copies are
    // INSERT ... SELECT there, in one transaction; attached read-only by a bound URI.
    if (!dst.booEjecutar(QStringLiteral("ATTACH DATABASE ? AS ") + strESQUEMA,
                         {Plataforma::Variante(strUriSoloLectura(anterior.Dtb()->strRuta()))}, error)) {
        // Nothing has been attached or begun at this point, so returning directly leaves nothing
        // to undo.
        MostrarError(
            strMensaje(lngMSG_NO_SE_LEE,
                       QString::fromUtf8("No se ha podido leer la base de datos del ejercicio anterior.")) +
            QStringLiteral("\n\n") + error.strDescripcion);
        return false;
    }

    bool booBien = true;
    {
        // The transaction has a block of its own so that it is over before the DETACH below. If it
        // cannot begin, booBien goes false and the steps inside are skipped.
        ZJ05_GESBAS::TransaccionBD trans(dst, error);
        if (!trans.booActiva()) {
            MostrarError(error.strDescripcion);
            booBien = false;
        }

        // Shows the reason and clears booBien, which the other lambdas share by reference; as they
        // test it first, one failure gives one box. %1 is replaced before the engine's description
        // is appended, so that text stays as it came.
        auto fallo = [&](const QString& strTabla, const QString& strDescripcion) {
            MostrarError(
                strMensaje(lngMSG_TABLA_NO_COPIADA,
                           QString::fromUtf8("No se han podido copiar los datos de la tabla %1. No se "
                                             "ha recuperado ningún dato del ejercicio anterior."))
                    .replace(QStringLiteral("%1"), strTabla) +
                QStringLiteral("\n\n") + strDescripcion);
            booBien = false;
        };
        // Does nothing after a failure, which lets the steps be written in sequence without a test
        // between them.
        auto ejecutar = [&](const QString& strTabla, const QString& strSQL) {
            if (!booBien) return;
            ErrorBD e;
            if (!dst.booEjecutar(strSQL, e)) fallo(strTabla, e.strDescripcion);
        };

        // The rows a copy brought hold only what this year's program stores (the rule of every road
        // into the working database, ValoresGrabables.h): a value it would not store fails the
        // table's copy, as a statement the engine refused, and with it the whole recovery.
        ZJ05_GESBAS::ReglasValores reglas;
        // Set once the digits have been read, at the first table checked; the following tables
        // reuse them through reglas.
        bool booCifras = false;
        auto comprobar = [&](const QString& strTabla, int64_t lngUltima) {
            ErrorBD e;
            // The whole numbers within the digits of this year's fields (the definitions').
            if (!booCifras) {
                // The caller's definitions go first, then the program's. With neither, the copy
                // fails, because the values could not be checked.
                ZJ05_GESBAS::BaseDatos* pDef = pDefiniciones;
                if (!pDef && goInterfazAlmacLectura) pDef = goInterfazAlmacLectura->Dtb().get();
                ZJ05_GESBAS::CifrasColumnas cifras;
                if (!pDef)
                    return fallo(strTabla, ZJ05_GESBAS::ErroresBD::strTextoError(
                                               ZJ05_GESBAS::ErroresBD::lngOBJETO_NO_VALIDO));
                if (!cifras.booLeer(*pDef, e)) return fallo(strTabla, e.strDescripcion);
                reglas.EstablecerCifras(cifras);
                booCifras = true;
            }
            const ZJ05_GESBAS::ReglasTabla* t = reglas.pTabla(dst, strTabla, e);
            if (!t) return fallo(strTabla, e.strDescripcion);
            bool booEncontrado = false;
            ZJ05_GESBAS::ValoresBD::ValorNoGrabable v;
            // A temporary view narrows the search to the rows just brought: if the highest row
            // number was 12 before the copy, only rows from 13 on are looked at. The number is
            // written into the text because SQLite allows no bound parameters in a view.
            const bool booLeido =
                dst.booEjecutar(QStringLiteral("CREATE TEMP VIEW ") + strFILAS_NUEVAS +
                                    QStringLiteral(" AS SELECT * FROM main.[") + strTabla +
                                    QStringLiteral("] WHERE rowid > ") + QString::number(lngUltima),
                                e) &&
                ZJ05_GESBAS::ReglasValores::booBuscar(dst, QStringLiteral("temp"), strFILAS_NUEVAS, *t,
                                                      booEncontrado, v, e);
            // Dropped before any of the returns below, whether or not the search worked, because
            // the next table creates a view of the same name. A separate error object keeps the
            // search's own error in e for the message.
            ErrorBD ignorado;
            dst.booEjecutar(QStringLiteral("DROP VIEW IF EXISTS temp.") + strFILAS_NUEVAS, ignorado);
            if (!booLeido) return fallo(strTabla, e.strDescripcion);
            // No refused value among the new rows: the table's copy stands.
            if (!booEncontrado) return;
            const QString strMotivo = ZJ05_GESBAS::ValoresGrabables::strMotivo(
                v, [this](int32_t n) { return strMensaje(n, QString(), QStringLiteral("CS")); });
            fallo(strTabla,
                  ZJ05_GESBAS::ValoresGrabables::strSustituir(
                      strMensaje(
                          lngMSG_VALOR,
                          QString::fromUtf8("La base de datos del ejercicio anterior tiene en la tabla %1, "
                                            "en la fila del NIF %2, un dato que el programa no graba: la "
                                            "columna %3 %4.")),
                      {t->strTabla, v.strClave, v.strColumna, strMotivo}));
        };

        // INSERT INTO [T] ([a], [b], [fixed]) SELECT [a], [b], value FROM ANTERIOR.[T]: the columns
        // that both databases have (only those of soloEstas when given), in this year's order and
        // spelling, matched by name; the fixed columns only where this year's table has them.
        auto copiar = [&](const QString& strTabla, const QStringList& soloEstas,
                          const QStringList& columnasFijas, const QStringList& valoresFijos) {
            if (!booBien) return;
            ErrorBD e;
            BaseDatos::TipoObjeto tipo = BaseDatos::TipoObjeto::Ninguno;
            // A lookup that fails stops the recovery, whereas one that works and finds no such
            // table leads to the notice below.
            if (!ant.booBuscarObjeto(strTabla, tipo, e)) return fallo(strTabla, e.strDescripcion);
            if (tipo != BaseDatos::TipoObjeto::Tabla) {
                // Nothing to bring: said, and the other tables still come.
                MostrarError(strMensaje(lngMSG_FALTA_TABLA,
                                        QString::fromUtf8(
                                            "La base de datos del ejercicio anterior no tiene la tabla %1: "
                                            "sus datos no se recuperan."))
                                 .replace(QStringLiteral("%1"), strTabla));
                return;
            }
            QStringList origen, destinoCols;
            if (!ant.booCamposDe(strTabla, origen, e) || !dst.booCamposDe(strTabla, destinoCols, e))
                return fallo(strTabla, e.strDescripcion);
            // Upper-case sets make the match independent of how each database spells its columns.
            QSet<QString> enOrigen;
            for (const QString& c : origen)
                enOrigen.insert(c.toUpper());
            QSet<QString> elegidas;
            for (const QString& c : soloEstas)
                elegidas.insert(c.toUpper());
            QStringList lista;
            // With NIF, NOMBRE and NUEVA here and nif, Nombre and VIEJA there, the list is [NIF],
            // [NOMBRE]. VIEJA is left behind, and NUEVA, absent from the INSERT, takes its default
            // or null.
            for (const QString& c : destinoCols) {
                const QString u = c.toUpper();
                if (!enOrigen.contains(u) || (!soloEstas.isEmpty() && !elegidas.contains(u))) continue;
                lista << QStringLiteral("[") + c + QStringLiteral("]");
            }
            // Both lists start equal and grow together below, since the INSERT pairs the target
            // columns and the selected expressions by position.
            QStringList seleccion = lista;
            if (lista.isEmpty()) return; // no column in common: nothing to bring
            // The values enter the statement as SQL text, so a string brings its own quotes, as
            // 'N' does. columnasFijas and valoresFijos must be of equal length, and a fixed column
            // must not be among soloEstas, or it would be listed twice.
            for (int i = 0; i < columnasFijas.size(); ++i) {
                if (!destinoCols.contains(columnasFijas[i], Qt::CaseInsensitive)) continue;
                lista << QStringLiteral("[") + columnasFijas[i] + QStringLiteral("]");
                seleccion << valoresFijos[i];
            }
            // The rows there before keep their row numbers: those above the highest are the copy's.
            int64_t lngUltima = 0;
            // COALESCE turns the null maximum of an empty table into 0, and then all the rows
            // inserted count as new.
            if (auto r = dst.AbrirResultado(
                    QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM main.[") + strTabla + u']', e)) {
                lngUltima = r->strTexto(0).toLongLong();
                r->Cerrar();
            } else {
                return fallo(strTabla, e.strDescripcion);
            }
            // The bare target name resolves to the working database, which SQLite searches before
            // attached ones; the source has to carry the schema name, or the table would be copied
            // from itself.
            ejecutar(strTabla, QStringLiteral("INSERT INTO [") + strTabla + QStringLiteral("] (") +
                                   lista.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                                   seleccion.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                   strESQUEMA + QStringLiteral(".[") + strTabla + QStringLiteral("]"));
            // Skipped when the INSERT failed, as there are no new rows to check and the user has
            // already been told.
            if (booBien) comprobar(strTabla, lngUltima);
        };

        if (booBien) {
            // The submitter is replaced, while the other tables are added to: a row brought that
            // clashes with a unique key there makes its INSERT fail and undoes the whole recovery,
            // this deletion included.
            ejecutar(QStringLiteral("PRESENTADOR"), QStringLiteral("DELETE FROM [PRESENTADOR]"));
            copiar(QStringLiteral("PERSONAS"), {}, {}, {});
            copiar(QStringLiteral("PRESENTADOR"), {}, {}, {});
            // Of the withholders only the NIF and the contact details are read from last year.
            copiar(QStringLiteral("RETENEDOR"),
                   {QStringLiteral("NIF"), QStringLiteral("NOM_CONTACTO"), QStringLiteral("TEL_CONTACTO"),
                    QStringLiteral("TIPO_CONTACTO")},
                   {}, {});
            // Every withholder starts this year's return afresh, also those that were there.
            ejecutar(QStringLiteral("RETENEDOR"),
                     QStringLiteral("UPDATE [RETENEDOR] SET EJERCICIO = %1, FECHA = NULL, HORA = NULL, "
                                    "DESTINO = '-', ACCESO = NULL, TIPO = 'N'")
                         .arg(intEJERCICIO));
            // The exact copy takes each column the two tables share. The other choice yields
            // INSERT INTO [PERCEPTOR] ([NIF_RET], [NIF], ..., [MARCAGASTOS]) SELECT [NIF_RET],
            // [NIF], ..., 'N' FROM ANTERIOR.[PERCEPTOR], so the amounts are not brought.
            if (m_booCopiaExacta)
                copiar(QStringLiteral("PERCEPTOR"), {}, {}, {});
            else
                copiar(QStringLiteral("PERCEPTOR"),
                       {QStringLiteral("NIF_RET"), QStringLiteral("NIF"), QStringLiteral("COD_REP"),
                        QStringLiteral("COD_PER"), QStringLiteral("NOMBRE_REP"),
                        QStringLiteral("PRO_COD_REP"), QStringLiteral("PRO_DES_REP")},
                       {QStringLiteral("MARCAGASTOS")}, {QStringLiteral("'N'")});
        }
        // The commit is tried only if all went well, and it can itself fail; that failure is shown
        // and joins the rollback below.
        if (booBien && !trans.booConfirmar(error)) {
            MostrarError(error.strDescripcion);
            booBien = false;
        }
        if (!booBien) trans.Deshacer();
    }
    ErrorBD ignorado;
    // SQLite refuses to detach a database that an open transaction is using, hence this place
    // after the block. Its error is ignored because the outcome of the copy is already settled.
    dst.booEjecutar(QStringLiteral("DETACH DATABASE ") + strESQUEMA, ignorado);
    return booBien;
}

} // namespace PAZ83
