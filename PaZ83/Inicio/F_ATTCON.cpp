/*
 * Builds a fixed-size modal dialog of two contact blocks and fills its texts at the first show.
 * The constructor only lays out labels holding "#", each with a Tag property. Cargar then applies
 * the screen definition, lets the INI file replace texts by tag, fits the fonts and, in the
 * one-row mode, closes up the Friday rows. That order matters: each step works on what the one
 * before it left. The caller sets the public fields between construction and the first show.
 */
#include "F_ATTCON.h"

#include "ApoyoVentanas.h"
#include "B_Utilidades_Comun.h"
#include "PAZ83_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "Texto.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

namespace PAZ83 {

using ApoyoVentanas::IgualarFuentes;
using ApoyoVentanas::Px;

namespace {

const QString strSECCION_ATENCION = QStringLiteral("Atencion");

// Sizes and positions here are in twips and go through Px before they reach a widget.
constexpr int lngANCHO = 6615;
constexpr int lngALTO = 4290;

const QColor colAZUL(0x00, 0x00, 0x80);
const QColor colVERDE(0x00, 0x60, 0x00);

// Largest point size not above the label's own at which its text fits its box.
void AjustarFuente(QLabel& label) {
    // An empty label has nothing to measure and keeps its font. The label's present size is the
    // ceiling, so text is only ever made smaller.
    if (!label.text().isEmpty()) ApoyoVentanas::AjustarFuente(label, label.font().pointSizeF());
}

void InformarError(const QString& strDescripcion) {
    ApoyoVentanas::Informar(strDescripcion, QStringLiteral("Form load"));
}

} // namespace

F_ATTCON::F_ATTCON(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(m_strPantalla);
    setWindowTitle(QStringLiteral("#"));
    setModal(true);
    setFixedSize(Px(lngANCHO), Px(lngALTO));

    // The dialog is the parent and deletes the labels; the arrays filled below only point at them.
    // The Tag property is the key PonerDatosInstalacion looks up in the INI file, so changing a
    // tag here changes the entry name an installation must use.
    auto crear = [this](const QString& strNombre, int i, const QString& strTag, const QRect& rc) {
        auto* l = new QLabel(QStringLiteral("#"), this);
        l->setObjectName(strNombre);
        l->setProperty("Index", i);
        l->setProperty("Tag", strTag);
        l->setGeometry(Px(rc.x()), Px(rc.y()), Px(rc.width()), Px(rc.height()));
        return l;
    };
    auto linea = [this](int y) {
        auto* f = new QFrame(this);
        f->setObjectName(QStringLiteral("Line"));
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        f->setGeometry(Px(60), Px(y), Px(lngANCHO - 120), 2);
    };

    QLabel* l0 = crear(QStringLiteral("Lbl"), 0, QStringLiteral("INFORMACION"), QRect(120, 75, 6375, 705));
    l0->setAlignment(Qt::AlignCenter);
    l0->setWordWrap(true);
    m_Lbl[0] = l0;
    linea(840);

    // The two blocks: heading, then four rows of label and value, 285 twips apart.
    struct Fila {
        int lbl;
        int dat;
        const char* tagLbl;
        const char* tagDat;
    };
    struct Bloque {
        int cabecera;
        const char* tagCabecera;
        int y;
        QColor color;
        Fila filas[4];
    };
    // The numbers are positions in m_Lbl and m_LblDat and do not follow the screen order: the
    // second block's rows from top to bottom are labels 9, 8, 11 and 10. Cargar addresses rows by
    // these numbers. With labels 0 and 1, made apart, the table fills all 12 labels and 8 values,
    // which Cargar dereferences without a null test.
    const Bloque bloques[2] = {
        {4,
         "IMPUESTO",
         900,
         colAZUL,
         {{5, 0, "LUNES", "QVS_HOR_LJ"},
          {6, 1, "VIERNES", "QVS_HOR_V"},
          {2, 2, "TELEFONO", "QVS_TEL"},
          {3, 3, "EMAIL", "QVS_EMAIL"}}},
        {7,
         "PROGRAMA",
         2460,
         colVERDE,
         {{9, 4, "LUNES", "DORVEL_HOR_LJ"},
          {8, 5, "VIERNES", "DORVEL_HOR_V"},
          {11, 6, "TELEFONO", "DORVEL_TEL"},
          {10, 7, "EMAIL", "DORVEL_EMAIL"}}},
    };
    for (const Bloque& b : bloques) {
        QLabel* cab = crear(QStringLiteral("Lbl"), b.cabecera, QString::fromLatin1(b.tagCabecera),
                            QRect(240, b.y, 6135, 270));
        QFont fb = cab->font();
        fb.setBold(true);
        cab->setFont(fb);
        QPalette pc = cab->palette();
        pc.setColor(QPalette::WindowText, b.color);
        cab->setPalette(pc);
        m_Lbl[static_cast<size_t>(b.cabecera)] = cab;
        for (int r = 0; r < 4; ++r) {
            const Fila& f = b.filas[r];
            // For the first block, at 900, the rows fall at 1215, 1500, 1785 and 2070 and the
            // closing line at 2385, just above the second block at 2460. That one's line falls at
            // 3945, above the last label at 4005. A fifth row would need all of these moved.
            const int y = b.y + 315 + r * 285;
            QLabel* etiqueta =
                crear(QStringLiteral("Lbl"), f.lbl, QString::fromLatin1(f.tagLbl), QRect(120, y, 2355, 255));
            etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_Lbl[static_cast<size_t>(f.lbl)] = etiqueta;
            QLabel* dato = crear(QStringLiteral("LblDat"), f.dat, QString::fromLatin1(f.tagDat),
                                 QRect(2565, y, 3870, 255));
            dato->setAlignment(Qt::AlignCenter);
            // Without this the white Window colour of the palette would not be painted behind the
            // value.
            dato->setAutoFillBackground(true);
            QPalette pd = dato->palette();
            pd.setColor(QPalette::Window, Qt::white);
            pd.setColor(QPalette::WindowText, b.color);
            dato->setPalette(pd);
            m_LblDat[static_cast<size_t>(f.dat)] = dato;
        }
        linea(b.y + 315 + 4 * 285 + 30);
    }

    QLabel* costo = crear(QStringLiteral("Lbl"), 1, QStringLiteral("COSTO"), QRect(120, 4005, 6375, 240));
    costo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fc = costo->font();
    fc.setItalic(true);
    fc.setPointSizeF(fc.pointSizeF() * 0.85);
    costo->setFont(fc);
    m_Lbl[1] = costo;
}

void F_ATTCON::showEvent(QShowEvent* evento) {
    // The flag goes up before the call, so a show event arriving while Cargar has an error box
    // open does not start it again. A second pass would also move the rows twice, putting the
    // telephone on top of the office hours. Fields changed after the first show therefore have no
    // effect.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(evento);
}

void F_ATTCON::Cargar() {
    // 1. Texts in the user's language, window centred.
    ZJ05_GESPAN::clsGestorPantallas* gp = pGestorPantallas ? pGestorPantallas : goGestorPantallas.get();
    const std::shared_ptr<ZJ05_GESPAN::clsDefinicionPantalla> def =
        gp ? gp->Definicion(m_strPantalla) : nullptr;
    // Neither error stops the dialog: it still opens, with "#" left wherever the INI file gives no
    // text.
    if (!gp) {
        InformarError(QString::fromUtf8("No se ha cargado el gestor de pantallas."));
    } else if (!def) {
        InformarError(QString::fromUtf8("No se encuentra la definición de la pantalla '") + m_strPantalla +
                      QStringLiteral("'."));
    } else {
        def->booInicializarPantalla(*this, strIdioma, true);
    }
    // Must follow the definition, whose texts would otherwise overwrite the installation's, and
    // precede the font fitting, which depends on the final text.
    PonerDatosInstalacion();
    for (QLabel* l : m_Lbl)
        AjustarFuente(*l);
    for (QLabel* l : m_LblDat)
        AjustarFuente(*l);
    // Row labels and values each in one size, the smallest that one of them needed.
    IgualarFuentes({m_Lbl[2], m_Lbl[3], m_Lbl[5], m_Lbl[6], m_Lbl[8], m_Lbl[9], m_Lbl[10], m_Lbl[11]});
    // The title, the two headings and the cost line are in neither group and keep the size each
    // was fitted to.
    IgualarFuentes({m_LblDat.begin(), m_LblDat.end()});

    // 2. One row of office hours per block: hide the Friday row and close up the rows below it,
    // each move reading its reference row's top before that row moves.
    if (booModoLV) {
        // Takes the label and the value of one row to the top of the reference row; the horizontal
        // position stays.
        auto subir = [](QLabel* a, QLabel* b, const QLabel* referencia) {
            const int y = referencia->y();
            a->move(a->x(), y);
            b->move(b->x(), y);
        };
        m_Lbl[6]->hide();
        m_LblDat[1]->hide();
        m_Lbl[8]->hide();
        m_LblDat[5]->hide();
        // In the first block the e-mail goes from 2070 to 1785 and the telephone from 1785 to
        // 1500. Working from the bottom up is what keeps each reference at its old place; from the
        // top down, both would end at 1500.
        subir(m_Lbl[3], m_LblDat[3], m_Lbl[2]);
        subir(m_Lbl[2], m_LblDat[2], m_Lbl[6]);
        // The hidden Friday pair moves too, onto the Monday row, so it leaves no gap and stays out
        // of sight as long as it is hidden.
        subir(m_Lbl[6], m_LblDat[1], m_Lbl[5]);
        subir(m_Lbl[10], m_LblDat[7], m_Lbl[11]);
        subir(m_Lbl[11], m_LblDat[6], m_Lbl[8]);
        subir(m_Lbl[8], m_LblDat[5], m_Lbl[9]);
    }
}

void F_ATTCON::PonerDatosInstalacion() {
    // The definition ships no contact of its own: an installation that knows the services' hours,
    // telephones and addresses names them by each text's tag, for one language or for both.
    const QString strIdiomaTexto =
        strIdioma == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    // The separating lines are plain QFrame objects and are not found here. Row labels of both
    // blocks share tags, so one entry such as TELEFONO renames the label in both, while QVS_TEL
    // and DORVEL_TEL set the values separately.
    for (QLabel* l : findChildren<QLabel*>()) {
        const QString strTag = l->property("Tag").toString();
        if (strTag.isEmpty()) continue;
        QString strValor = Plataforma::Texto::Trim(
            B_Utilidades_Comun::strLeerINI(strCarpetaPrograma(), gstrFICHERO_INI, strSECCION_ATENCION,
                                           strTag + QLatin1Char('_') + strIdiomaTexto, QString()));
        // A blank entry counts as a missing one. For Spanish, QVS_TEL_C is tried first, then
        // QVS_TEL; if both are blank the definition's text stays, so the INI file can replace a
        // text but not clear it.
        if (strValor.isEmpty())
            strValor = Plataforma::Texto::Trim(B_Utilidades_Comun::strLeerINI(
                strCarpetaPrograma(), gstrFICHERO_INI, strSECCION_ATENCION, strTag, QString()));
        if (!strValor.isEmpty()) l->setText(strValor);
    }
}

} // namespace PAZ83
