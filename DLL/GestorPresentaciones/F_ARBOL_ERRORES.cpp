/*
 * Shows a collection of error groups as a tree in a dialog and prints the same texts as a paged
 * listing. The first show runs Cargar, which builds the tree items and, beside them, the flat list
 * m_nodos of levels and texts; printing reads m_nodos, through LineasListado and PartirLinea, and
 * not the tree. Cargar ends by noting the layout, and resizeEvent does nothing before that. The
 * error collection and the message manager may be null, and both are read during that first show,
 * so they must be set before it.
 */
#include "F_ARBOL_ERRORES.h"

#include "BFG_STR.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "F_AVANCE.h"
#include "IntervaloEventos.h"
#include "Texto.h"
#include "clsGesMSG.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using B_Ventanas::Px;

namespace {

constexpr int intLADO_IMAGEN = 16;

QPixmap Lienzo() {
    QPixmap pm(intLADO_IMAGEN, intLADO_IMAGEN);
    pm.fill(Qt::transparent);
    return pm;
}

// Starts a picture on pm: a disc of that colour, on which the caller draws its sign with p.
void Disco(const QColor& color, QPainter& p, QPixmap& pm) {
    // The painter is left open on pm: the caller draws its sign and calls end() before making the
    // icon, and declares pm before p so that the picture outlives the painter.
    pm = Lienzo();
    p.begin(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

// Picture 1: an error, a red disc with a white cross.
QIcon ImagenError() {
    QPixmap pm;
    QPainter p;
    Disco(QColor(0xC0, 0x20, 0x20), p, pm);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    p.end();
    return QIcon(pm);
}

// Picture 2: a group, a yellow folder.
QIcon ImagenGrupo() {
    QPixmap pm = Lienzo();
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x60, 0x00));
    p.setBrush(QColor(0xF0, 0xC8, 0x40));
    p.drawRect(1, 3, 6, 3);
    // Drawn second, so the folder's body covers the lower edge of the tab.
    p.drawRect(1, 5, 13, 9);
    return QIcon(pm);
}

// Picture 3: an informative group, a blue disc with an "i".
QIcon ImagenInformativo() {
    QPixmap pm;
    QPainter p;
    Disco(QColor(0x20, 0x50, 0xB0), p, pm);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 3.5, 2, 2));
    p.drawRect(QRectF(7, 6.5, 2, 6));
    p.end();
    return QIcon(pm);
}

// The print button's picture: a printer.
QIcon ImagenImpresora() {
    QPixmap pm = Lienzo();
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(1, 6, 13, 6);
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5);
    return QIcon(pm);
}

// Pieces of at most w characters, each cut at its last blank when it has one.
QStringList SepararEnTrozos(QString s, int32_t w) {
    QStringList trozos;
    // The floor of 1 makes each pass take at least one character off s, so the loop ends even when
    // the caller's indent leaves no width.
    w = std::max<int32_t>(1, w);
    while (true) {
        if (T::Len(s) < w) {
            trozos << s;
            break;
        }
        // The blank stays at the end of the piece it closes. For "uno dos tres" and w = 8, Left
        // gives "uno dos ", the last blank is at 8, and "tres" is left for the next pass. Without
        // a blank the cut falls at w, inside the word.
        int32_t lngCorte = T::InStrRev(T::Left(s, w), u" ");
        if (lngCorte <= 0) lngCorte = w;
        trozos << T::Left(s, lngCorte);
        s = T::Mid(s, lngCorte + 1);
        if (s.isEmpty()) break;
    }
    return trozos;
}

const QString strESPANOL = QStringLiteral("C");

// A node's height for its text wrapped at the room the tree gives it (its width less the indent of
// the node's level), which the tree itself does not tell the item when it asks for the size.
class DelegadoLineasEnteras : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The delegate's parent must be the tree, whose viewport gives the width; with any other
        // parent the plain size is returned.
        const auto* arbol = qobject_cast<const QTreeView*>(parent());
        if (arbol == nullptr) return QStyledItemDelegate::sizeHint(option, index);
        // One indent for the root's expanders, when shown, and one per ancestor. With a viewport
        // of 500, an indentation of 20 and a decorated root, a child of a top item gets level 2
        // and wraps at 460.
        int intNivel = arbol->rootIsDecorated() ? 1 : 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ++intNivel;
        QStyleOptionViewItem opcion(option);
        opcion.rect =
            QRect(0, 0, std::max(1, arbol->viewport()->width() - arbol->indentation() * intNivel), 1);
        return QStyledItemDelegate::sizeHint(opcion, index);
    }
};

} // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ARBOL_ERRORES"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setSizeGripEnabled(true);
    resize(Px(8640), Px(6585));
    setMinimumSize(Px(4000), Px(3000));

    // Imagen numbers these from 1, so their order here fixes what 1, 2 and 3 mean in Cargar.
    m_Imagenes = {ImagenError(), ImagenGrupo(), ImagenInformativo()};

    m_fraArbol = new QGroupBox(this);
    m_fraArbol->setObjectName(QStringLiteral("fraArbol"));
    B_Ventanas::Colocar(*m_fraArbol, 45, 30, 8535, 5955);

    m_Arbol = new QTreeWidget(m_fraArbol);
    m_Arbol->setObjectName(QStringLiteral("Arbol"));
    B_Ventanas::Colocar(*m_Arbol, 120, 180, 8205, 5235);
    m_Arbol->setHeaderHidden(true);
    m_Arbol->setColumnCount(1);
    // A long message goes on as many lines as it needs at the tree's width, never cut short.
    m_Arbol->setWordWrap(true);
    m_Arbol->setTextElideMode(Qt::ElideNone);
    // With uniform heights the tree would take one row's height for all, and the wrapped rows
    // would not fit.
    m_Arbol->setUniformRowHeights(false);
    m_Arbol->header()->setStretchLastSection(true);
    m_Arbol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setItemDelegate takes no ownership, so the tree is made the parent, which both frees the
    // delegate and lets sizeHint find the tree.
    m_Arbol->setItemDelegate(new DelegadoLineasEnteras(m_Arbol));
    m_Arbol->setIconSize(QSize(intLADO_IMAGEN, intLADO_IMAGEN));

    m_cboImpresoras = new QComboBox(m_fraArbol);
    m_cboImpresoras->setObjectName(QStringLiteral("cboImpresoras"));
    B_Ventanas::Colocar(*m_cboImpresoras, 120, 5505, 7695, 330);

    m_cmdImprimir = new QPushButton(m_fraArbol);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    B_Ventanas::Colocar(*m_cmdImprimir, 7935, 5490, 435, 345);
    m_cmdImprimir->setIcon(ImagenImpresora());
    // Stays off until CargarComboImpresoras finds a printer.
    m_cmdImprimir->setEnabled(false);
    // No default button: Enter in the tree prints nothing and closes nothing; on a button it
    // presses that button.
    m_cmdImprimir->setAutoDefault(false);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &F_ARBOL_ERRORES::cmdImprimir_Click);

    m_cmdSalir = new QPushButton(this);
    m_cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    m_cmdSalir->setProperty("Tag", QStringLiteral("M_SALIR"));
    B_Ventanas::Colocar(*m_cmdSalir, 7455, 6045, 1125, 465);
    m_cmdSalir->setAutoDefault(false);
    connect(m_cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last, because it reaches only the buttons that exist when it is called.
    B_Ventanas::IntroPulsaBotones(*this);
}

F_ARBOL_ERRORES::~F_ARBOL_ERRORES() = default;

const QIcon& F_ARBOL_ERRORES::Imagen(int intImagen) const {
    // Returned by reference, so it must outlive the call. Number 0, which a top group without a
    // picture of its own has, ends here and shows no icon.
    static const QIcon ninguna;
    if (intImagen < 1 || intImagen > 3) return ninguna;
    return m_Imagenes[static_cast<size_t>(intImagen - 1)];
}

// Without a message manager the code is "C", for which CabeceraPagina prints its Spanish labels.
QString F_ARBOL_ERRORES::strIdioma() const {
    return m_objGestorMensajes ? m_objGestorMensajes->strIdioma() : strESPANOL;
}

void F_ARBOL_ERRORES::CargarComboImpresoras() {
    m_cmdImprimir->setEnabled(B_Ventanas::booLlenarImpresoras(*m_cboImpresoras));
}

// Each part is joined to those before it, and Trim drops the leading blank when they are empty.
// Field "Importe", message "no es válido" and value "12x" give "Importe: no es válido '12x'". With
// all three empty the result is empty, and Cargar leaves the error out.
QString F_ARBOL_ERRORES::strTextoError(const EntradaError& e) {
    QString s;
    if (!e.strCampo.isEmpty()) s += e.strCampo + u':';
    if (!e.strMensaje.isEmpty()) s = T::Trim(s + u' ' + e.strMensaje);
    if (!e.strValor.isEmpty()) s = T::Trim(s + QStringLiteral(" '") + e.strValor + u'\'');
    return s;
}

void F_ARBOL_ERRORES::showEvent(QShowEvent* e) {
    // A spontaneous show, such as a minimised window being restored, comes from the window system
    // and does not start the load; m_booCargado holds back the program's own later shows.
    if (!m_booCargado && !e->spontaneous()) Cargar();
    QDialog::showEvent(e);
}

void F_ARBOL_ERRORES::Cargar() {
    // Set before anything else, because a message box runs events during the load and a further
    // show event would begin it again.
    m_booCargado = true;
    const clsGesMSG* msg = m_objGestorMensajes;
    auto strMensaje = [msg](const QString& strCodigo) {
        return msg ? msg->strMensaje(strCodigo) : QString();
    };
    if (msg) msg->CargarMensajes(*this, QStringLiteral("M_LISTA_ERRORES"));
    CargarComboImpresoras();

    m_Arbol->clear();
    m_nodos.clear();
    const int32_t lngGrupos = m_colErrores ? m_colErrores->Count() : 0;
    const int32_t lngMostrados = std::min(lngGrupos, lngMAXIMO_GRUPOS);

    F_AVANCE frmAvance;
    frmAvance.lngMinimo = 1;
    // One step for each group that will be shown, not for those past the limit.
    frmAvance.lngMaximo = lngMostrados;
    frmAvance.lngIncremento = 1;
    frmAvance.strTitulo(strMensaje(QStringLiteral("M_CARGA_ERRORES")));
    frmAvance.strCancelar(strMensaje(QStringLiteral("M_CANCELAR")));
    frmAvance.Mostrar();
    const QString strEspere = strMensaje(QStringLiteral("M_ESPERE"));

    struct Lugar {
        QTreeWidgetItem* item;
        int32_t lngNivel;
    };
    QHash<QString, Lugar> lugares; // by the group's key, compared as the tree compares it
    IntervaloEventos eventos;
    int32_t lngCuenta = 0;
    if (m_colErrores) {
        for (const auto& e : *m_colErrores) {
            // The counter moves first, so lngMAXIMO_GRUPOS groups pass and the break falls on the
            // next one.
            if (++lngCuenta > lngMAXIMO_GRUPOS) break;
            frmAvance.Avanzar(strEspere);
            eventos.Procesar();
            const clsGrupoErrores& g = e.valor;
            QTreeWidgetItem* item = nullptr;
            int32_t lngNivel = 0;
            // 0 for a group at the top, 2 once its parent is found; a number above 0 in the group
            // itself overrides either.
            int intImagen = 0;
            if (!g.strClavePadre().isEmpty()) {
                // The parent is looked for among the groups already placed, so it must come before
                // its children in the collection; one that comes later counts as not found. The
                // key is normalised here and at the insert below, or the two would not meet.
                const auto it =
                    lugares.constFind(Plataforma::Coleccion::strClaveNormalizada(g.strClavePadre()));
                if (it == lugares.cend()) {
                    // Shown at the top, so that none of its errors is lost from sight.
                    Plataforma::MsgBox(QStringLiteral("No se encuentra el grupo padre '") +
                                           g.strClavePadre() + QStringLiteral("' del grupo '") +
                                           g.strClave() +
                                           QStringLiteral("'; el grupo se muestra en el primer nivel."),
                                       Plataforma::BotonesDialogo::Aceptar,
                                       Plataforma::IconoDialogo::Informacion, QStringLiteral("Form Load"));
                } else {
                    // The iterator is used up before the insert further down, which may rehash
                    // lugares and invalidate it.
                    item = new QTreeWidgetItem(it->item);
                    lngNivel = it->lngNivel + 1;
                    intImagen = 2;
                }
            }
            if (item == nullptr) item = new QTreeWidgetItem(m_Arbol);
            item->setText(0, g.strDescripcion());
            item->setData(0, intROL_CLAVE, g.strClave());
            if (g.intImagen() > 0) intImagen = g.intImagen();
            item->setData(0, intROL_IMAGEN, intImagen);
            item->setIcon(0, Imagen(intImagen));
            // Done only now that the item is in the tree: setExpanded has no effect on an item
            // without a view.
            item->setExpanded(g.booDesplegado());
            lugares.insert(Plataforma::Coleccion::strClaveNormalizada(g.strClave()), Lugar{item, lngNivel});
            // m_nodos takes the items in the order the groups arrive, each group followed by its
            // errors one level deeper. The listing keeps this order, and an item added to the tree
            // but not here would not be printed.
            m_nodos.push_back(Nodo{lngNivel, g.strDescripcion()});
            for (const EntradaError& err : g.colErrores()) {
                const QString strTexto = strTextoError(err);
                if (!T::Trim(strTexto).isEmpty()) {
                    auto* hijo = new QTreeWidgetItem(item);
                    hijo->setText(0, strTexto);
                    hijo->setData(0, intROL_IMAGEN, 1);
                    hijo->setIcon(0, Imagen(1));
                    m_nodos.push_back(Nodo{lngNivel + 1, strTexto});
                }
                eventos.Procesar();
            }
        }
    }
    const bool booEuskera = T::UCase(T::Trim(strIdioma())) == QLatin1String("E");
    // Adds a top-level line with picture 3 to the tree and to m_nodos alike, so that the notice is
    // printed as well as shown.
    auto notaFinal = [this](const QString& strAviso) {
        auto* item = new QTreeWidgetItem(m_Arbol);
        item->setText(0, strAviso);
        item->setData(0, intROL_IMAGEN, 3);
        item->setIcon(0, Imagen(3));
        m_nodos.push_back(Nodo{0, strAviso});
    };
    if (lngGrupos > lngMAXIMO_GRUPOS) {
        // Counts whole groups, not the errors inside them; a single one has its own wording.
        const int32_t lngOmitidos = lngGrupos - lngMAXIMO_GRUPOS;
        QString strAviso;
        if (booEuskera)
            strAviso = lngOmitidos == 1
                           ? QStringLiteral("Beste akats-talde bat ez da erakusten.")
                           : QStringLiteral("Beste %1 akats-talde ez dira erakusten.").arg(lngOmitidos);
        else
            strAviso = lngOmitidos == 1
                           ? QStringLiteral("No se muestra otro grupo de errores.")
                           : QStringLiteral("No se muestran otros %1 grupos de errores.").arg(lngOmitidos);
        notaFinal(strAviso);
    }
    // The errors the tree did not store are not in any group: without this line the list would
    // look complete.
    if (m_booDemasiadosErrores)
        notaFinal(booEuskera ? QStringLiteral("%1 akats baino gehiago daude: lehenengo %1ak bakarrik "
                                              "gorde dira.")
                                   .arg(m_lngMaximoErrores)
                             : QStringLiteral("Hay más de %1 errores: sólo se han guardado los %1 primeros.")
                                   .arg(m_lngMaximoErrores));
    frmAvance.Descargar(true);
    // Until this call resizeEvent leaves the controls where they are.
    Anotar();
}

QStringList F_ARBOL_ERRORES::PartirLinea(const QString& strLinea, int32_t lngNivel) {
    if (T::Len(strLinea) <= lngANCHO_LINEA) return {strLinea};
    // Continuation lines start under the text after the first colon, or under the indent.
    const int32_t lngDosPuntos = T::InStr(strLinea, u":");
    // For "Campo: mensaje" the colon is at 6 and k is 7, the number of characters before
    // "mensaje". A k over 104 would push the continuation lines far to the right, so the indent of
    // 2 blanks per level is used then, as it is without a colon.
    int32_t k = lngDosPuntos + 1;
    if (lngDosPuntos <= 0 || k > 104) k = 2 * lngNivel;
    int32_t lngCorte = T::InStrRev(T::Left(strLinea, lngANCHO_LINEA), u" ");
    if (lngCorte <= 0) lngCorte = lngANCHO_LINEA;
    QStringList lineas{T::Left(strLinea, lngCorte)};
    // The width is reduced by the k blanks put before each piece, so that indent and text together
    // keep within lngANCHO_LINEA.
    for (const QString& t : SepararEnTrozos(T::Mid(strLinea, lngCorte + 1), lngANCHO_LINEA - k))
        lineas << T::Space(k) + T::Trim(t);
    return lineas;
}

QStringList F_ARBOL_ERRORES::LineasListado() const {
    QStringList lineas;
    int32_t lngNivelAnterior = 0;
    int32_t lngNodos = 0;
    for (const Nodo& n : m_nodos) {
        // Counts nodes, not lines: a node broken into several lines counts once, and
        // strLINEA_TRUNCADO stands in for all the nodes past the limit.
        if (++lngNodos > lngMAXIMO_NODOS_LISTADO) {
            lineas << strLINEA_TRUNCADO;
            break;
        }
        // A blank line closes a branch: levels 0, 1, 1, 0 give one before the last node, and a
        // drop of several levels at once still gives just one.
        if (n.lngNivel < lngNivelAnterior) lineas << QStringLiteral(" ");
        lineas << PartirLinea(T::Space(2 * n.lngNivel) + n.strTexto, n.lngNivel);
        lngNivelAnterior = n.lngNivel;
    }
    return lineas;
}

QStringList F_ARBOL_ERRORES::CabeceraPagina(const QString& strIdioma, const QString& strFecha,
                                            const QString& strHora, const QString& strTitulo,
                                            const QString& strModelo, int32_t j, int32_t n) {
    // Any code other than "C" gets the Basque labels.
    const bool booEspanol = T::UCase(T::Trim(strIdioma)) == strESPANOL;
    auto Etiqueta = [](const QString& s) {
        return BFG_STR::strJustificar(s, BFG_STR::intJUSTIFICAR_TEXTO, BFG_STR::intALINEAR_DERECHA, 6);
    };
    const QString strTit =
        BFG_STR::strJustificar(strTitulo, BFG_STR::intJUSTIFICAR_TEXTO, BFG_STR::intALINEAR_IZQUIERDA, 70);
    const QString strRaya = T::String(125, u'_');
    const QString strBlancos = T::Space(125);
    return {strRaya,
            strBlancos,
            T::Space(90) + Etiqueta(booEspanol ? QStringLiteral("Fecha") : QStringLiteral("Data")) + u' ' +
                strFecha,
            T::Space(5) + strTit + T::Space(15) +
                Etiqueta(booEspanol ? QStringLiteral("Hora") : QStringLiteral("Ordua")) + u' ' + strHora,
            T::Space(90) + Etiqueta(booEspanol ? QStringLiteral("Página") : QStringLiteral("Orria")) + u' ' +
                QString::number(j) + u'/' + QString::number(n),
            T::Space(90) + Etiqueta(booEspanol ? QStringLiteral("Modelo") : QStringLiteral("Eredua")) + u' ' +
                T::Trim(strModelo),
            strRaya,
            strBlancos};
}

void F_ARBOL_ERRORES::cmdImprimir_Click() {
    const B_Ventanas::RelojDeArena reloj;
    if (m_cboImpresoras->count() == 0) return;
    // The printer named in the list, as the system spells it.
    QString strImpresora;
    // Compared without regard to case or outer blanks; if nothing matches, strImpresora stays
    // empty and booComenzar gets the list's own text instead.
    const QString strElegida = T::UCase(T::Trim(m_cboImpresoras->currentText()));
    for (const QString& s : BFG_IMP::clsImpresora::lstImpresoras())
        if (T::UCase(T::Trim(s)) == strElegida) strImpresora = s;
    const QStringList lineas = LineasListado();
    if (lineas.isEmpty()) return;
    // Rounded up, because every header shows the total: with 50 lines a page, 101 lines give (101
    // + 49) / 50 = 3. An empty listing has returned already, so n is at least 1.
    const int32_t n = (static_cast<int32_t>(lineas.size()) + lngLINEAS_PAGINA - 1) / lngLINEAS_PAGINA;
    // Read once, so that every page carries the same date and time.
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString strFecha = T::FormatoFecha(ahora.date(), u"dd/mm/yyyy");
    const QString strHora = T::FormatoHora(ahora.time(), u"HH:MM:SS");
    const QString strTitulo = windowTitle();
    const bool booEuskera = T::UCase(T::Trim(strIdioma())) == QLatin1String("E");

    // Where the listing went, once it is printed whole, in the program's words.
    BFG_IMP::AvisoPDF aviso(QString(), false, strIdioma());
    BFG_IMP::clsImpresora impresora;
    QString strError;
    if (!impresora.booComenzar(strTitulo, false, aviso.strCarpeta(), strError,
                               strImpresora.isEmpty() ? m_cboImpresoras->currentText() : strImpresora)) {
        Plataforma::MsgBox((booEuskera ? QStringLiteral("Ezin izan da akatsen zerrenda inprimatu. ")
                                       : QStringLiteral("No se ha podido imprimir la lista de errores. ")) +
                               strError,
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           strTitulo);
        return;
    }
    int32_t lngTama = m_lngTamaLetraListado;
    int32_t j = 0;
    for (int32_t i = 0; i < lineas.size(); ++i) {
        // i counts listing lines alone, so the header's lines come on top of lngLINEAS_PAGINA.
        // This test and the division that gave n must use the same figure, or the page number j
        // would not end at n.
        if (i % lngLINEAS_PAGINA == 0) {
            if (i > 0) impresora.booNuevaPagina();
            ++j;
            for (const QString& c :
                 CabeceraPagina(strIdioma(), strFecha, strHora, strTitulo, m_strModelo, j, n))
                BFG_IMP::ImprimirCadena(impresora, false, c, lngTama);
        }
        BFG_IMP::ImprimirCadena(impresora, false, lineas[i], lngTama);
    }
    if (!impresora.booTerminar(strError)) {
        Plataforma::MsgBox((booEuskera ? QStringLiteral("Ezin izan da akatsen zerrenda inprimatu. ")
                                       : QStringLiteral("No se ha podido imprimir la lista de errores. ")) +
                               strError,
                           Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                           strTitulo);
        return;
    }
    // Reached only when booTerminar succeeded; the failures above return after their own message.
    aviso.Avisar(true);
}

void F_ARBOL_ERRORES::Anotar() {
    m_tamVentana = size();
    m_rcFrame = m_fraArbol->geometry();
    m_rcArbol = m_Arbol->geometry();
    m_rcSalir = m_cmdSalir->geometry();
    m_rcImprimir = m_cmdImprimir->geometry();
    m_rcImpresoras = m_cboImpresoras->geometry();
    m_booAnotado = true;
}

void F_ARBOL_ERRORES::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!m_booAnotado) return;
    // Measured from the noted size, not the previous one, so that successive resizes do not add
    // up. Noted at 600 and now 500 wide, dW is -100 and a frame of 580 becomes 480; back at 600 it
    // is 580 again, even after a width held at 0.
    const int dW = width() - m_tamVentana.width();
    const int dH = height() - m_tamVentana.height();
    auto Crecer = [dW, dH](const QRect& rc) {
        return QRect(rc.topLeft(), QSize(std::max(0, rc.width() + dW), std::max(0, rc.height() + dH)));
    };
    m_fraArbol->setGeometry(Crecer(m_rcFrame));
    m_Arbol->setGeometry(Crecer(m_rcArbol));
    // The buttons keep their distances from the right and bottom edges; the frame that holds the
    // print button grows with the window, so inside it the button moves by as much.
    m_cmdSalir->setGeometry(m_rcSalir.translated(dW, dH));
    m_cmdImprimir->setGeometry(m_rcImprimir.translated(dW, dH));
    // The list widens with the frame and moves down with its lower edge, but keeps its height.
    m_cboImpresoras->setGeometry(QRect(m_rcImpresoras.left(), m_rcImpresoras.top() + dH,
                                       std::max(0, m_rcImpresoras.width() + dW), m_rcImpresoras.height()));
}

} // namespace ZJ05_GESPRE
