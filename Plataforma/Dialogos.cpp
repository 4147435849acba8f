/*
 * Answers the program's message boxes, file and folder choices and text prompts through one
 * replaceable service. MsgBox and InputBox pack their arguments into a request and pass it to the
 * service that Dialogos() returns. DialogosQt shows real windows, DialogosSinUsuario writes to
 * stderr and declines, and DialogosGuion records each request and replies from queues filled
 * beforehand. The texts are chosen by one shared language setting, read while a dialog is being
 * built, so EstablecerIdiomaDialogos has to run before the dialogs it is meant for.
 */
#include "Dialogos.h"

#include "DialogoCarpeta.h"
#include "Sistema.h"

#include <QApplication>
#include <QDir>
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QDateTime>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QUrl>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace Plataforma {

namespace {

QMessageBox::StandardButtons BotonesQt(BotonesDialogo b) {
    switch (b) {
    case BotonesDialogo::Aceptar:
        return QMessageBox::Ok;
    case BotonesDialogo::AceptarCancelar:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case BotonesDialogo::SiNo:
        return QMessageBox::Yes | QMessageBox::No;
    case BotonesDialogo::SiNoCancelar:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BotonesDialogo::ReintentarCancelar:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case BotonesDialogo::AbortarReintentarIgnorar:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the cases above; the box still gets one button to be closed
    // with.
    return QMessageBox::Ok;
}

QMessageBox::Icon IconoQt(IconoDialogo i) {
    switch (i) {
    case IconoDialogo::Ninguno:
        return QMessageBox::NoIcon;
    case IconoDialogo::Informacion:
        return QMessageBox::Information;
    case IconoDialogo::Exclamacion:
        return QMessageBox::Warning;
    case IconoDialogo::Pregunta:
        return QMessageBox::Question;
    case IconoDialogo::Critico:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// The way back from BotonesQt. DialogosQt::Mostrar uses it twice, to label each button and to
// translate the result, so a button's text and the answer it gives come from the same table.
RespuestaDialogo RespuestaDeQt(int boton) {
    switch (boton) {
    case QMessageBox::Ok:
        return RespuestaDialogo::Aceptar;
    case QMessageBox::Yes:
        return RespuestaDialogo::Si;
    case QMessageBox::No:
        return RespuestaDialogo::No;
    case QMessageBox::Retry:
        return RespuestaDialogo::Reintentar;
    case QMessageBox::Abort:
        return RespuestaDialogo::Abortar;
    case QMessageBox::Ignore:
        return RespuestaDialogo::Ignorar;
    // Cancel arrives here, and so does any code not listed, such as NoButton: an unknown outcome
    // counts as cancelled.
    default:
        return RespuestaDialogo::Cancelar;
    }
}

// The first button of each set, which the system makes the default one.
QMessageBox::StandardButton PrimerBotonQt(BotonesDialogo b) {
    switch (b) {
    case BotonesDialogo::Aceptar:
    case BotonesDialogo::AceptarCancelar:
        return QMessageBox::Ok;
    case BotonesDialogo::SiNo:
    case BotonesDialogo::SiNoCancelar:
        return QMessageBox::Yes;
    case BotonesDialogo::ReintentarCancelar:
        return QMessageBox::Retry;
    case BotonesDialogo::AbortarReintentarIgnorar:
        return QMessageBox::Abort;
    }
    return QMessageBox::Ok;
}

QString TituloVisible(const QString& strTitulo) {
    if (!strTitulo.isEmpty()) return strTitulo;
    const QString nombre = QGuiApplication::applicationDisplayName();
    return nombre.isEmpty() ? QCoreApplication::applicationName() : nombre;
}

// Texts come with CR LF line ends; a label shows LF.
QString TextoVisible(const QString& strTexto) {
    // The pair has to be replaced before the lone CR, or each CR LF would turn into two line
    // feeds. "a\r\nb\rc" becomes "a\nb\nc".
    return QString(strTexto)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString RutaInicial(const PeticionFichero& p) {
    // With one part missing the other stands alone, and with both missing the path is empty.
    // Folder "/datos" and name "a.txt" give "/datos/a.txt"; QDir::filePath returns an absolute
    // name unchanged, without the folder.
    if (p.strNombreInicial.isEmpty()) return p.strCarpetaInicial;
    if (p.strCarpetaInicial.isEmpty()) return p.strNombreInicial;
    return QDir(p.strCarpetaInicial).filePath(p.strNombreInicial);
}

QByteArray ParaConsola(const QString& s) {
    return s.toUtf8();
}

// The one language setting, returned by reference so that EstablecerIdiomaDialogos can assign it.
// That function is its only writer and stores just "C" or "E", which is why the readers compare
// with an exact "E".
QString& IdiomaDialogos() {
    static QString strIdioma = QStringLiteral("C");
    return strIdioma;
}

// A box narrower than its title would have it cut.
void AnchoParaElTitulo(QMessageBox& box) {
    // This relies on QMessageBox laying itself out with a grid; with any other layout the box
    // keeps its own width.
    auto* rejilla = qobject_cast<QGridLayout*>(box.layout());
    if (!rejilla) return;
    const int intAncho = intAnchoParaTitulo(box.windowTitle());
    // An item of no height in a new last row, spanning all the columns, forces the width through
    // the layout. A message box takes its size from its layout, so a plain resize would not hold.
    rejilla->addItem(new QSpacerItem(intAncho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                     rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

// A static inside the function is built at the first call, so code that runs during start-up can
// already use it. Dialogos and EstablecerDialogos share this one holder.
ServicioReemplazable<IDialogos, DialogosQt, DialogosSinUsuario>& Servicio() {
    static ServicioReemplazable<IDialogos, DialogosQt, DialogosSinUsuario> servicio;
    return servicio;
}

} // namespace

RespuestaDialogo DialogosQt::Mostrar(const CajaDialogo& caja) {
    QMessageBox box(IconoQt(caja.icono), TituloVisible(caja.strTitulo), TextoVisible(caja.strTexto),
                    BotonesQt(caja.botones), QApplication::activeWindow());
    // Messages may hold "<" and ">": never let them be read as rich text.
    box.setTextFormat(Qt::PlainText);
    // Qt's own captions are overwritten by going from the button to its standard code, then to the
    // answer, then to that answer's text in the dialogs' language.
    for (QAbstractButton* boton : box.buttons())
        boton->setText(strTextoBoton(RespuestaDeQt(box.standardButton(boton))));
    box.setDefaultButton(PrimerBotonQt(caja.botones));
    AnchoParaElTitulo(box);
    return RespuestaDeQt(box.exec());
}

QString DialogosQt::FiltroQt(const QString& strFiltro) {
    if (!strFiltro.contains(QLatin1Char('|'))) return strFiltro;
    const QStringList partes = strFiltro.split(QLatin1Char('|'));
    QStringList filtros;
    // Parts are read two by two; the bound leaves out a last description that has no patterns
    // after it.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        // Qt reads the patterns from the description's last parentheses: ours replace
        // any that the description already shows.
        static const QRegularExpression parentesisFinal(QStringLiteral("\\s*\\([^()]*\\)$"));
        QString descripcion = partes[i].trimmed().remove(parentesisFinal);
        QStringList patrones;
        for (const QString& patron : partes[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = patron.trimmed();
            // "*.*" is every file for the system; for Qt it needs a dot in the name.
            patrones << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        }
        if (patrones.isEmpty()) continue;
        filtros << descripcion + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    return filtros.join(QStringLiteral(";;"));
}

// The index counts from 1, and one out of range gives the first entry. split returns at least one
// element even for an empty text, so first() has something to return; that empty entry makes
// DialogoFichero skip the preselection.
QString DialogosQt::EntradaFiltroQt(const QString& strFiltroQt, int intIndice) {
    const QStringList entradas = strFiltroQt.split(QStringLiteral(";;"));
    return intIndice >= 1 && intIndice <= entradas.size() ? entradas.at(intIndice - 1) : entradas.first();
}

namespace {

// The toolkit's own file dialog speaks English; every text it shows is given here in the
// dialogs' language. The headings and kinds of the file list come through a proxy model, and the
// question before replacing a file is the program's own box.
class ModeloFicherosEnIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // The columns of QFileSystemModel, 0 to 3; this bounds the index that headerData passes to
    // strColumna.
    static constexpr int intCOLUMNAS = 4;
    // The heading of a column of the list (name, size, kind, date), in the dialogs' language.
    static QString strColumna(int seccion) {
        // The index is not checked here: headerData lets through only 0 to 3, and the heading
        // menu's loop passes 1 to 3. Both tables keep the column order of the model.
        static const char* const es[] = {"Nombre", "Tamaño", "Tipo", "Fecha de modificación"};
        static const char* const eu[] = {"Izena", "Tamaina", "Mota", "Aldatze-data"};
        return strEnIdioma(QString::fromUtf8(es[seccion]), QString::fromUtf8(eu[seccion]));
    }
    QVariant headerData(int seccion, Qt::Orientation o, int rol) const override {
        if (o == Qt::Horizontal && rol == Qt::DisplayRole && seccion >= 0 && seccion < intCOLUMNAS)
            return strColumna(seccion);
        return QIdentityProxyModel::headerData(seccion, o, rol);
    }
    // Replaces only the shown text of columns 1 to 3. File names, icons and every other role go
    // through unchanged, and so does everything when the source is not a QFileSystemModel.
    QVariant data(const QModelIndex& i, int rol) const override {
        const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rol != Qt::DisplayRole || ficheros == nullptr || i.column() < 1 || i.column() > 3)
            return QIdentityProxyModel::data(i, rol);
        // The file system model understands only its own indexes, so the proxy's index is
        // translated before it is asked anything.
        const QModelIndex origen = mapToSource(i);
        const bool booEuskera = strIdiomaDialogos() == QLatin1String("E");
        // A folder shows no size and a fixed kind, and is settled here so that the size and
        // extension steps below deal only with the rest.
        if (ficheros->isDir(origen))
            return i.column() == 1 ? QVariant(QString())
                   : i.column() == 2
                       ? QVariant(strEnIdioma(QStringLiteral("Carpeta"), QStringLiteral("Karpeta")))
                       : QVariant(TextoFecha(ficheros->lastModified(origen), booEuskera));
        if (i.column() == 1) {
            // Kilobytes rounded up, as the system's own listing shows them.
            const qint64 lngKB = (ficheros->size(origen) + 1023) / 1024;
            // The rounding gives 0 KB for 0 bytes, 1 for 1 byte and 2 for 1025. The digits are
            // grouped the Spanish way in both languages, as in "1.234.567 KB".
            return QLocale(QLocale::Spanish).toString(lngKB) + QStringLiteral(" KB");
        }
        if (i.column() == 3) return TextoFecha(ficheros->lastModified(origen), booEuskera);
        // The kind after the name's extension: the system's descriptions are English.
        const QString ext = ficheros->fileInfo(origen).suffix().toUpper();
        // suffix() is what follows the last dot, so "copia.tar.gz" is shown as "Fichero GZ" or "GZ
        // fitxategia". A name without an extension gets the bare word.
        if (ext.isEmpty()) return strEnIdioma(QStringLiteral("Fichero"), QStringLiteral("Fitxategia"));
        return strEnIdioma(QStringLiteral("Fichero ") + ext, ext + QStringLiteral(" fitxategia"));
    }

private:
    // Spanish puts the day first and Basque the year; an invalid date gives an empty text.
    static QString TextoFecha(const QDateTime& fecha, bool booEuskera) {
        return fecha.toString(booEuskera ? QStringLiteral("yyyy/MM/dd HH:mm")
                                         : QStringLiteral("dd/MM/yyyy HH:mm"));
    }
};

// Works on the widgets inside Qt's own dialog, so the native one must already be turned off when
// this is called. The children are found by the object names Qt gives them; a name that is not
// found is skipped and that text stays as the toolkit has it.
void TextosDelDialogoDeFicheros(QFileDialog& d, bool booGuardar) {
    d.setLabelText(QFileDialog::LookIn,
                   strEnIdioma(QStringLiteral("Buscar en:"), QStringLiteral("Hemen begiratu:")));
    d.setLabelText(QFileDialog::FileName, strEnIdioma(QStringLiteral("&Nombre:"), QStringLiteral("&Izena:")));
    d.setLabelText(QFileDialog::FileType, strEnIdioma(QStringLiteral("Tipo:"), QStringLiteral("Mota:")));
    d.setLabelText(QFileDialog::Accept,
                   booGuardar ? strEnIdioma(QStringLiteral("&Guardar"), QStringLiteral("&Gorde"))
                              : strEnIdioma(QStringLiteral("&Abrir"), QStringLiteral("&Ireki")));
    d.setLabelText(QFileDialog::Reject, strEnIdioma(QStringLiteral("&Cancelar"), QStringLiteral("&Utzi")));
    // A child of the dialog, by its name, and its text in each language.
    struct TextoHijo {
        const char* szNombre;
        const char* szEs;
        const char* szEu;
        QString strTexto() const { return strEnIdioma(QString::fromUtf8(szEs), QString::fromUtf8(szEu)); }
    };
    const TextoHijo botones[] = {{"backButton", "Atrás", "Atzera"},
                                 {"forwardButton", "Adelante", "Aurrera"},
                                 {"toParentButton", "Carpeta superior", "Goiko karpeta"},
                                 {"newFolderButton", "Carpeta nueva", "Karpeta berria"},
                                 {"listModeButton", "Lista", "Zerrenda"},
                                 {"detailModeButton", "Detalles", "Xehetasunak"}};
    for (const auto& b : botones)
        if (auto* w = d.findChild<QWidget*>(QLatin1String(b.szNombre))) {
            // These buttons get their text as tool tip and accessible name, so a pointer and a
            // screen reader both find it in the dialogs' language.
            w->setToolTip(b.strTexto());
            w->setAccessibleName(b.strTexto());
        }
    const TextoHijo acciones[] = {
        {"qt_rename_action", "Cambiar el &nombre", "&Izena aldatu"},
        {"qt_delete_action", "&Borrar", "&Ezabatu"},
        {"qt_show_hidden_action", "Mostrar los ficheros &ocultos", "Fitxategi &ezkutuak erakutsi"},
        {"qt_new_folder_action", "&Carpeta nueva", "Karpeta &berria"}};
    for (const auto& a : acciones)
        if (auto* accion = d.findChild<QAction*>(QLatin1String(a.szNombre))) accion->setText(a.strTexto());
    // The detail view's heading menu: "Show" and a column's name, one action a column.
    const QString columnas[] = {QStringLiteral("Size"), QStringLiteral("Type"),
                                QStringLiteral("Date Modified")};
    for (QAction* accion : d.findChildren<QAction*>()) {
        // These actions are recognised by their English text, so they must still carry it at this
        // point. The name column is not in the list, hence i + 1: "Show Size" is i = 0, takes
        // heading 1 and becomes "Mostrar tamaño" or "Tamaina erakutsi".
        for (int i = 0; i < 3; ++i)
            if (accion->text() == QStringLiteral("Show ") + columnas[i]) {
                const QString col = ModeloFicherosEnIdioma::strColumna(i + 1);
                accion->setText(strEnIdioma(QStringLiteral("Mostrar ") + col.toLower(),
                                            col + QStringLiteral(" erakutsi")));
            }
    }
    // The side list's "Computer" entry is the toolkit's: the root folder and the home folder instead.
    d.setSidebarUrls({QUrl::fromLocalFile(QDir::rootPath()), QUrl::fromLocalFile(QDir::homePath())});
}

} // namespace

// The common part of opening and saving. It returns the chosen path, or an empty text when the
// user cancels.
QString DialogosQt::DialogoFichero(const QString& strTitulo, const QString& strRuta, const QString& strFiltro,
                                   const QString& strFiltroElegido, bool booGuardar) {
    QFileDialog d(QApplication::activeWindow(), strTitulo, strRuta, strFiltro);
    // The proxy model and the texts set below act on Qt's widget dialog; a native one would show
    // neither.
    d.setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own question about replacing a file is turned off because the loop below asks it, in
    // the dialogs' language.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(booGuardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(booGuardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog is the model's parent and deletes it when it goes out of scope.
    d.setProxyModel(new ModeloFicherosEnIdioma(&d));
    if (!strFiltroElegido.isEmpty()) d.selectNameFilter(strFiltroElegido);
    TextosDelDialogoDeFicheros(d, booGuardar);
    // Refusing to replace a file runs the same dialog again, so the user can pick another name
    // without starting over. The loop ends with a path that was accepted or with a cancelled
    // dialog.
    while (d.exec() == QDialog::Accepted) {
        const QStringList elegidos = d.selectedFiles();
        if (elegidos.isEmpty()) return {};
        const QString strElegido = elegidos.first();
        // Opening never asks, and saving asks only when the file already exists.
        if (!booGuardar || !QFileInfo::exists(strElegido)) return strElegido;
        const CajaDialogo pregunta{
            strTitulo,
            strEnIdioma(QStringLiteral("El fichero '%1' ya existe.\n¿Desea reemplazarlo?"),
                        QStringLiteral("'%1' fitxategia badago.\nOrdeztu nahi duzu?"))
                .arg(QDir::toNativeSeparators(strElegido)),
            IconoDialogo::Exclamacion, BotonesDialogo::SiNo};
        if (Mostrar(pregunta) == RespuestaDialogo::Si) return strElegido;
    }
    return {};
}

QString DialogosQt::AbrirFichero(const PeticionFichero& p) {
    const QString titulo =
        p.strTitulo.isEmpty() ? strEnIdioma(QStringLiteral("Abrir"), QStringLiteral("Ireki")) : p.strTitulo;
    const QString filtro = FiltroQt(p.strFiltro);
    return DialogoFichero(titulo, RutaInicial(p), filtro, EntradaFiltroQt(filtro, p.intIndiceFiltro), false);
}

QString DialogosQt::GuardarFichero(const PeticionFichero& p) {
    const QString titulo = p.strTitulo.isEmpty()
                               ? strEnIdioma(QStringLiteral("Guardar como"), QStringLiteral("Honela gorde"))
                               : p.strTitulo;
    const QString filtro = FiltroQt(p.strFiltro);
    return DialogoFichero(titulo, RutaInicial(p), filtro, EntradaFiltroQt(filtro, 1), true);
}

QString DialogosQt::ElegirCarpeta(const PeticionFichero& p) {
    // The program's own chooser: the toolkit's dialog would speak English.
    DialogoCarpeta dlg(QApplication::activeWindow());
    dlg.setWindowTitle(!p.strTitulo.isEmpty()                   ? p.strTitulo
                       : IdiomaDialogos() == QLatin1String("E") ? QStringLiteral("Karpeta hautatu")
                                                                : QStringLiteral("Seleccionar carpeta"));
    // booIrA is false when the start path names no folder, for example one deleted since; the
    // chooser then starts at the home folder.
    if (!dlg.booIrA(p.strCarpetaInicial)) dlg.booIrA(QDir::homePath());
    return dlg.exec() == QDialog::Accepted ? dlg.strCarpeta() : QString();
}

QString DialogosQt::PedirTexto(const PeticionTexto& p) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(TituloVisible(p.strTitulo));
    dlg.setLabelText(TextoVisible(p.strTexto));
    dlg.setTextValue(p.strValorInicial);
    dlg.setOkButtonText(strTextoBoton(RespuestaDialogo::Aceptar));
    dlg.setCancelButtonText(strTextoBoton(RespuestaDialogo::Cancelar));
    // Cancelling gives an empty text, and so does accepting an empty box: a caller that tests
    // isEmpty() treats both alike.
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

// The answer that commits to least among the buttons the box has. Aceptar is given only where it
// is the sole button; SiNo gives No and AbortarReintentarIgnorar gives Abortar. DialogosGuion also
// falls back on it when its queue of answers runs out.
RespuestaDialogo DialogosSinUsuario::RespuestaSegura(BotonesDialogo b) {
    switch (b) {
    case BotonesDialogo::Aceptar:
        return RespuestaDialogo::Aceptar;
    case BotonesDialogo::SiNo:
        return RespuestaDialogo::No;
    case BotonesDialogo::AbortarReintentarIgnorar:
        return RespuestaDialogo::Abortar;
    // The sets left over, AceptarCancelar, SiNoCancelar and ReintentarCancelar, all have a Cancel
    // button.
    default:
        return RespuestaDialogo::Cancelar;
    }
}

RespuestaDialogo DialogosSinUsuario::Mostrar(const CajaDialogo& caja) {
    // The byte arrays are temporaries that live until the end of this call, so their pointers stay
    // valid while the line is printed. Nothing waits for a user: the answer follows at once.
    std::fprintf(stderr, "[%s] %s\n", ParaConsola(caja.strTitulo).constData(),
                 ParaConsola(caja.strTexto).constData());
    return RespuestaSegura(caja.botones);
}

// Logs the request and returns the same empty text that a user's cancel gives in DialogosQt, so
// callers need no separate case for running without a user.
static QString SinUsuarioCancela(const char* clase, const QString& strTitulo) {
    std::fprintf(stderr, "[%s] %s: cancelado (sin usuario)\n", ParaConsola(strTitulo).constData(), clase);
    return {};
}

QString DialogosSinUsuario::AbrirFichero(const PeticionFichero& p) {
    return SinUsuarioCancela("abrir fichero", p.strTitulo);
}
QString DialogosSinUsuario::GuardarFichero(const PeticionFichero& p) {
    return SinUsuarioCancela("guardar fichero", p.strTitulo);
}
QString DialogosSinUsuario::ElegirCarpeta(const PeticionFichero& p) {
    return SinUsuarioCancela("elegir carpeta", p.strTitulo);
}
QString DialogosSinUsuario::PedirTexto(const PeticionTexto& p) {
    return SinUsuarioCancela("pedir texto", p.strTitulo);
}

// The box is recorded before an answer is looked for, so cajas also holds those met with an empty
// queue. A queued answer is returned as it is, without comparing it with the box's buttons, so the
// script has to suit the boxes in their order.
RespuestaDialogo DialogosGuion::Mostrar(const CajaDialogo& caja) {
    cajas.push_back(caja);
    if (m_respuestas.empty()) return DialogosSinUsuario::RespuestaSegura(caja.botones);
    RespuestaDialogo r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}

// An empty queue acts as a cancelled dialog. The front is copied before pop_front, which destroys
// it.
static QString SiguienteEnCola(std::deque<QString>& cola) {
    if (cola.empty()) return {};
    QString r = cola.front();
    cola.pop_front();
    return r;
}

// Opening, saving and choosing a folder draw on the same queue and record into the same list, so
// replies must be queued in the order the dialogs appear, whatever their kind. Text prompts have
// their own queue and list.
QString DialogosGuion::AbrirFichero(const PeticionFichero& p) {
    peticiones.push_back(p);
    return SiguienteEnCola(m_ficheros);
}
QString DialogosGuion::GuardarFichero(const PeticionFichero& p) {
    peticiones.push_back(p);
    return SiguienteEnCola(m_ficheros);
}
QString DialogosGuion::ElegirCarpeta(const PeticionFichero& p) {
    peticiones.push_back(p);
    return SiguienteEnCola(m_ficheros);
}
QString DialogosGuion::PedirTexto(const PeticionTexto& p) {
    peticionesTexto.push_back(p);
    return SiguienteEnCola(m_textos);
}

IDialogos& Dialogos() {
    // Whether there is a user is asked again at each call and passed to the holder, not remembered
    // here.
    return Servicio().Actual(booHayUsuario());
}

// The holder takes ownership of the service passed in, and the caller owns the one that comes
// back.
std::unique_ptr<IDialogos> EstablecerDialogos(std::unique_ptr<IDialogos> servicio) {
    return Servicio().Establecer(std::move(servicio));
}

// Spaces around the code and its case do not matter: " e " sets "E". Anything else, an empty text
// included, sets "C".
void EstablecerIdiomaDialogos(const QString& strIdioma) {
    IdiomaDialogos() = strIdioma.trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("E")
                           : QStringLiteral("C");
}

QString strIdiomaDialogos() {
    return IdiomaDialogos();
}

QString strEnIdioma(const QString& strEspañol, const QString& strEuskera) {
    return IdiomaDialogos() == QLatin1String("E") ? strEuskera : strEspañol;
}

int intAnchoParaTitulo(const QString& strTitulo) {
    // The frame's title font is the window manager's: the program's own, with room to spare for
    // a bolder one, the icon and the buttons.
    int intAncho = QFontMetrics(QApplication::font()).horizontalAdvance(strTitulo) + 140;
    // The cap keeps a long title from making a box wider than the screen. A title of 1000 pixels
    // asks for 1140; on an available width of 1024 it is cut to 9216 / 10 = 921. Multiplying first
    // keeps the whole-number division from giving 0. Without a screen there is no cap.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        intAncho = std::min(intAncho, pantalla->availableGeometry().width() * 9 / 10);
    return intAncho;
}

// Accept and Cancel come without "&" and the other answers with their own. DialogoCarpeta puts one
// in front of those two; doing the same to the others would make "&&", which Qt shows as a plain
// ampersand.
QString strTextoBoton(RespuestaDialogo boton) {
    const bool booEuskera = IdiomaDialogos() == QLatin1String("E");
    switch (boton) {
    case RespuestaDialogo::Aceptar:
        return booEuskera ? QStringLiteral("Onartu") : QStringLiteral("Aceptar");
    case RespuestaDialogo::Cancelar:
        return booEuskera ? QStringLiteral("Utzi") : QStringLiteral("Cancelar");
    case RespuestaDialogo::Si:
        return booEuskera ? QStringLiteral("&Bai") : QString::fromUtf8("&Sí");
    case RespuestaDialogo::No:
        return booEuskera ? QStringLiteral("&Ez") : QStringLiteral("&No");
    case RespuestaDialogo::Reintentar:
        return booEuskera ? QStringLiteral("&Saiatu berriro") : QStringLiteral("&Reintentar");
    case RespuestaDialogo::Abortar:
        return booEuskera ? QStringLiteral("&Eten") : QStringLiteral("&Anular");
    case RespuestaDialogo::Ignorar:
        return booEuskera ? QStringLiteral("Ez &ikusi") : QStringLiteral("&Omitir");
    }
    // Only a value outside the listed answers gets here, and its text is empty.
    return {};
}

namespace {

std::atomic<uint64_t>& CajasMostradas() {
    static std::atomic<uint64_t> lngCajas{0};
    return lngCajas;
}

} // namespace

uint64_t lngCajasMostradas() {
    // Relaxed order is enough because the number stands alone: no other data is published through
    // it.
    return CajasMostradas().load(std::memory_order_relaxed);
}

// Counts the box before showing it, so one still open is already included, whichever service
// answers. The question about replacing a file calls Mostrar directly and InputBox goes another
// way, so neither is counted.
RespuestaDialogo MsgBox(const QString& strTexto, BotonesDialogo botones, IconoDialogo icono,
                        const QString& strTitulo) {
    CajasMostradas().fetch_add(1, std::memory_order_relaxed);
    // The fields of CajaDialogo run title, text, icon, buttons, which is not the order of this
    // function's parameters.
    return Dialogos().Mostrar(CajaDialogo{strTitulo, strTexto, icono, botones});
}

QString InputBox(const QString& strTexto, const QString& strTitulo, const QString& strValorInicial) {
    // PeticionTexto takes the title before the text, the reverse of the parameters here. All three
    // are QString, so the compiler would not notice a swap.
    return Dialogos().PedirTexto(PeticionTexto{strTitulo, strTexto, strValorInicial});
}

} // namespace Plataforma
