/*
 * Keeps a window's controls in step with three things: the window's size, values stored in an INI
 * file, and a saved enabled state. The window's starting size has to be recorded first, because
 * registering a control is refused until then. Registered controls are held as records with a name
 * and index, not as pointers, and each pass looks them up again in an index built from the window.
 * Resizing computes from the recorded geometry, loading and saving move values through an INI
 * document, and the enabled states go through a separate snapshot.
 */
#include "clsManejadorControles.h"

#include "Carpetas.h"
#include "Dialogos.h"
#include "Ini.h"
#include "Texto.h"
#include "Variante.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#include <cmath>
#include <limits>

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

// These names pick the description, registered in the constructor, that a record follows: strOBJ1
// for controls that adapt to the window's size, strOBJ2 for controls whose value is stored.
// Reading a record takes the same name that created it.
const QString strOBJ1 = QStringLiteral("OBJ1");
const QString strOBJ2 = QStringLiteral("OBJ2");

const QString strERR_DIVISION = QStringLiteral("División por cero");
const QString strERR_DESBORDAMIENTO = QStringLiteral("Desbordamiento");

// INI values were read into a buffer of 256 characters, the last one the terminating zero.
constexpr int32_t kLongitudValor = 255;

QString strComillas(const QString& s) {
    return QStringLiteral("'") + s + QStringLiteral("'");
}

void MostrarError(const QString& strDescripcion, const QString& strTitulo) {
    Plataforma::MsgBox(strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                       Plataforma::IconoDialogo::Informacion, strTitulo);
}

// A negative index means the control is not part of an array, so it is left out of the text.
QString strDescribirControl(const QString& strNombre, int32_t lngIndice) {
    QString s = QStringLiteral("el control ") + strComillas(strNombre);
    if (lngIndice >= 0) s += QStringLiteral(" de índice ") + strComillas(QString::number(lngIndice));
    return s;
}

// The control's default value property as text (what a text box, a check box, a list … offers as
// its value). False when the control has none.
bool booLeerValorControl(const QWidget& w, QString& strValor) {
    // The order of the tests matters: QCheckBox derives from QAbstractButton, and tested after it
    // would give "True" or "False" instead of its three-state number.
    if (auto* p = qobject_cast<const QLineEdit*>(&w)) {
        strValor = p->text();
    } else if (auto* p = qobject_cast<const QComboBox*>(&w)) {
        strValor = p->currentText();
    } else if (auto* p = qobject_cast<const QCheckBox*>(&w)) {
        // Unchecked 0, checked 1, grayed 2, as the system's check boxes give their value.
        strValor = p->checkState() == Qt::Checked            ? QStringLiteral("1")
                   : p->checkState() == Qt::PartiallyChecked ? QStringLiteral("2")
                                                             : QStringLiteral("0");
    } else if (auto* p = qobject_cast<const QAbstractButton*>(&w); p != nullptr && p->isCheckable()) {
        // Radio buttons and other checkable buttons land here; a plain push button goes on to the
        // last branch, where its user property is not a text and the result is false.
        strValor = p->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    } else if (auto* p = qobject_cast<const QSpinBox*>(&w)) {
        strValor = QString::number(p->value());
    } else if (auto* p = qobject_cast<const QDoubleSpinBox*>(&w)) {
        // QString::number writes "." whatever the locale, with as many decimals as the box shows.
        strValor = QString::number(p->value(), 'f', p->decimals());
    } else if (auto* p = qobject_cast<const QAbstractSlider*>(&w)) {
        strValor = QString::number(p->value());
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(&w)) {
        strValor = p->toPlainText();
    } else if (auto* p = qobject_cast<const QTextEdit*>(&w)) {
        strValor = p->toPlainText();
    } else if (auto* p = qobject_cast<const QLabel*>(&w)) {
        strValor = p->text();
    } else {
        // For other widgets Qt's designated user property serves as the value, as long as it is a
        // QString.
        const QMetaProperty prop = w.metaObject()->userProperty();
        if (!prop.isValid() || prop.metaType().id() != QMetaType::QString) return false;
        strValor = prop.read(&w).toString();
    }
    return true;
}

// Sets the control's default value property from a text. False when the control has none or
// does not take that value.
bool booAsignarValorControl(QWidget& w, const QString& strValor) {
    const Variante v(strValor);
    if (auto* p = qobject_cast<QLineEdit*>(&w)) {
        p->setText(strValor);
    } else if (auto* p = qobject_cast<QComboBox*>(&w)) {
        // An editable list takes any text. A fixed one must hold the text, compared without regard
        // to case by MatchFixedString; looking it up first lets a missing entry be reported, which
        // setCurrentText would pass over in silence.
        if (p->isEditable()) {
            p->setCurrentText(strValor);
        } else if (strValor.isEmpty()) {
            p->setCurrentIndex(-1);
        } else {
            const int i = p->findText(strValor, Qt::MatchFixedString);
            if (i < 0) return false;
            p->setCurrentIndex(i);
        }
    } else if (auto* p = qobject_cast<QCheckBox*>(&w)) {
        // Blank gives 0, "-1" and "True" give 1 and "2" gives the gray state; a number outside 0
        // to 2, such as 5, is refused. The number is tried before the boolean, since a boolean
        // cannot hold the gray state.
        int32_t lng = 0;
        bool boo = false;
        if (T::Trim(strValor).isEmpty())
            lng = 0;
        else if (v.booCLng(lng))
            lng = lng == -1 ? 1 : lng;
        else if (v.booCBool(boo))
            lng = boo ? 1 : 0;
        else
            return false;
        if (lng < 0 || lng > 2) return false;
        if (lng == 2) p->setTristate(true);
        p->setCheckState(lng == 1 ? Qt::Checked : lng == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* p = qobject_cast<QAbstractButton*>(&w); p != nullptr && p->isCheckable()) {
        bool boo = false;
        // A blank text unchecks the button and is no error; any other text has to read as a
        // boolean.
        if (!T::Trim(strValor).isEmpty() && !v.booCBool(boo)) return false;
        p->setChecked(boo);
    } else if (auto* p = qobject_cast<QSpinBox*>(&w)) {
        int32_t lng = 0;
        if (!v.booCLng(lng)) return false;
        // Qt clamps the value to the box's range: 500 in a box of 0 to 100 becomes 100, and the
        // assignment still counts as done.
        p->setValue(lng);
    } else if (auto* p = qobject_cast<QDoubleSpinBox*>(&w)) {
        double dbl = 0;
        if (!v.booCDbl(dbl)) return false;
        p->setValue(dbl);
    } else if (auto* p = qobject_cast<QAbstractSlider*>(&w)) {
        int32_t lng = 0;
        if (!v.booCLng(lng)) return false;
        p->setValue(lng);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(&w)) {
        p->setPlainText(strValor);
    } else if (auto* p = qobject_cast<QTextEdit*>(&w)) {
        p->setPlainText(strValor);
    } else if (auto* p = qobject_cast<QLabel*>(&w)) {
        p->setText(strValor);
    } else {
        const QMetaProperty prop = w.metaObject()->userProperty();
        if (!prop.isValid() || !prop.isWritable() || prop.metaType().id() != QMetaType::QString) return false;
        // The result of the write is passed on, so a property that refuses the text is reported
        // like the other failures.
        return prop.write(&w, strValor);
    }
    return true;
}

// The value as the settings file's reader gives it: at most 255 characters, trimmed.
QString strLeerValorINI(const Plataforma::DocumentoIni& ini, const QString& strSeccion,
                        const QString& strClave, const QString& strDefecto) {
    // The cut comes before the trim: from a value of 300 characters the first 255 are taken, and
    // blanks left at the end of them are then removed. The default passes through the same steps.
    return T::Trim(T::Left(ini.strLeer(strSeccion, strClave, strDefecto), kLongitudValor));
}

bool EscribirValorINI(Plataforma::DocumentoIni& ini, const QString& strSeccion, const QString& strClave,
                      const QString& strValor) {
    // Changes the loaded document alone; the file on disk waits for the booGuardar call in
    // GuardarControlesConMemoria.
    return ini.booEscribir(strSeccion, strClave, strValor);
}

// One new dimension: the registered value moved by the window's change over the proportion,
// rounded to the nearest integer (halves to even). False with the error when it cannot be computed.
bool booCalcular(int32_t lngRegistrado, int32_t lngDiferencia, int32_t lngProporcion, int32_t& lngNuevo,
                 QString& strError) {
    // Stands before the division, and picks the text by the numerator: 0 over 0 is told as an
    // overflow, any other difference over 0 as a division by zero.
    if (lngProporcion == 0) {
        strError = lngDiferencia == 0 ? strERR_DESBORDAMIENTO : strERR_DIVISION;
        return false;
    }
    // The difference is negative when the window has grown: 100 registered, a difference of -50
    // and a proportion of 2 give 125. A half goes to the even neighbour, so 102.5 gives 102 and
    // 103.5 gives 104.
    const double dbl = std::nearbyint(double(lngRegistrado) - double(lngDiferencia) / double(lngProporcion));
    // Tested as a double, because converting a value outside the range to int32_t is undefined.
    if (!std::isfinite(dbl) || dbl < double(std::numeric_limits<int32_t>::min()) ||
        dbl > double(std::numeric_limits<int32_t>::max())) {
        strError = strERR_DESBORDAMIENTO;
        return false;
    }
    lngNuevo = static_cast<int32_t>(dbl);
    return true;
}

} // namespace

// The controls of a window, found by name (without regard to case) and index (-1 outside a
// control array). Built once a pass: a pass never looks controls up one scan at a time.
// Held by QPointer: a control that a pass deletes (a handler run by setEnabled) is skipped.
class clsManejadorControles::IndiceControles {
public:
    // findChildren goes through all levels, so controls inside frames are included. The list keeps
    // every control that passes the filter, the hash just the first of those that share a name and
    // index.
    explicit IndiceControles(QWidget& form) {
        for (QWidget* w : form.findChildren<QWidget*>()) {
            if (!booEsControl(form, *w)) continue;
            m_lista.push_back(w);
            QString strNombre;
            int32_t lngIndice = -1;
            NombreIndice(*w, strNombre, lngIndice);
            const QString strK = strClave(strNombre, lngIndice);
            if (!m_indice.contains(strK)) m_indice.insert(strK, w);
        }
    }
    QWidget* pControl(const QString& strNombre, int32_t lngIndice) const {
        // Each negative index becomes -1, the one used outside arrays. The result is null when no
        // control matches or when it has been deleted since the index was built.
        return m_indice.value(strClave(strNombre, lngIndice < 0 ? -1 : lngIndice)).data();
    }
    const QList<QPointer<QWidget>>& lista() const { return m_lista; }

    // The window's own named widgets (Qt's inner parts, named "qt_...", are not controls of it).
    static bool booEsControl(const QWidget& form, const QWidget& w) {
        // The window test drops the controls of child dialogs: they descend from the form but
        // belong to a window of their own.
        const QString strNombre = w.objectName();
        return !strNombre.isEmpty() && !strNombre.startsWith(QLatin1String("qt_")) &&
               w.window() == form.window();
    }
    static void NombreIndice(const QWidget& control, QString& strNombre, int32_t& lngIndice) {
        strNombre = control.objectName();
        lngIndice = -1;
        // The index is a property "Index" set on the widget; absent, not a number or negative, it
        // counts as -1.
        const QVariant v = control.property("Index");
        bool booBien = false;
        const int i = v.isValid() ? v.toInt(&booBien) : -1;
        if (booBien && i >= 0) lngIndice = i;
    }

private:
    static QString strClave(const QString& strNombre, int32_t lngIndice) {
        // The control character between the parts keeps a name ending in digits apart from a name
        // with an index: "a1" with 2 and "a" with 12 give different keys.
        return strNombre.toCaseFolded() + u'\x1f' + QString::number(lngIndice);
    }
    QHash<QString, QPointer<QWidget>> m_indice;
    QList<QPointer<QWidget>> m_lista;
};

// Registers the two record descriptions. The property names are plain texts that the registering
// and reading methods repeat, so one renamed here has to be renamed there as well.
clsManejadorControles::clsManejadorControles() {
    const QString STR = clsMiniGesObj::strTipoString();
    const QString LNG = clsMiniGesObj::strTipoLong();
    const QString BOO = clsMiniGesObj::strTipoBoolean();
    QString strCampo;
    QString strSeparador;
    auto propiedad = [&](const QString& strObjeto, const char* szNombre, const QString& strTipo,
                         bool booObligatorio, const QString& strDefecto, const char* szDescripcion) {
        // Shared by all the calls through capture by reference, so both are emptied to let nothing
        // from one property reach the next.
        strCampo.clear();
        strSeparador.clear();
        m_objGesObj.booAgregarPropiedad(strObjeto, QString::fromUtf8(szNombre),
                                        QString::fromUtf8(szDescripcion), strTipo, booObligatorio, strDefecto,
                                        strCampo, strSeparador);
    };
    const QString F = QStringLiteral("False");
    m_objGesObj.booAgregarObjeto(
        strOBJ1,
        QStringLiteral("Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño."), {});
    propiedad(strOBJ1, "strNombre", STR, true, {}, "Propiedad Name del control");
    propiedad(strOBJ1, "lngIndex", LNG, false, QStringLiteral("-1"), "Propiedad Index del control");
    propiedad(strOBJ1, "lngLeft", LNG, true, QStringLiteral("0"), "Propiedad Left del control");
    propiedad(strOBJ1, "lngTop", LNG, true, QStringLiteral("0"), "Propiedad Top del control");
    propiedad(strOBJ1, "lngWidth", LNG, true, QStringLiteral("0"), "Propiedad Width del control");
    propiedad(strOBJ1, "lngHeight", LNG, true, QStringLiteral("0"), "Propiedad Height del control");
    propiedad(strOBJ1, "booControlAncho", BOO, false, F,
              "Indica si vamos a controlar la anchura del control");
    propiedad(strOBJ1, "booControlAlto", BOO, false, F, "Indica si vamos a controlar la altura del control");
    propiedad(strOBJ1, "booControlHorizontal", BOO, false, F,
              "Indica si vamos a controlar la posición horizontal del control");
    propiedad(strOBJ1, "booControlVertical", BOO, false, F,
              "Indica si vamos a controlar la posición vertical del control");
    // 1 passes the whole change of width on to the control and 2 passes half, so two controls side
    // by side can share it.
    propiedad(strOBJ1, "lngProporcionAncho", LNG, false, QStringLiteral("1"),
              "Indica la proporción del control de anchura.");
    propiedad(strOBJ1, "lngProporcionAlto", LNG, false, QStringLiteral("1"),
              "Indica la proporción del control de altura.");

    m_objGesObj.booAgregarObjeto(strOBJ2,
                                 QStringLiteral("Control cuyo valor se guarda/recupera automáticamente"), {});
    propiedad(strOBJ2, "strNombre", STR, true, {}, "Propiedad Name del Control");
    propiedad(strOBJ2, "lngIndex", LNG, true, {}, "Propiedad Index del Control");
    propiedad(strOBJ2, "strSECCION", STR, true, {}, "Nombre de la sección donde se guarda.");
    propiedad(strOBJ2, "strVARIABLE", STR, true, {}, "Nombre de la variable donde se guarda.");
    propiedad(strOBJ2, "strVDEFECTO", STR, true, {}, "Valor por defecto para el control.");
}

clsManejadorControles::~clsManejadorControles() = default;

void clsManejadorControles::InicializarFormularioNormal(QWidget& p_Form) {
    // Qt wraps an MDI child in a QMdiSubWindow, so the parent's type tells the two kinds of window
    // apart. On a mismatch the sizes stay as they were.
    if (qobject_cast<QMdiSubWindow*>(p_Form.parentWidget()) != nullptr) {
        Plataforma::MsgBox(QStringLiteral("Lo formularios MDIChild deben inicilizarse con la función "
                                          "InicializarFormularioMDIChild"));
        return;
    }
    // The reference for each later Resize, so this has to run while the window has the size for
    // which its controls are laid out.
    m_lngAnchoInicial = p_Form.width();
    m_lngAltoInicial = p_Form.height();
}

void clsManejadorControles::InicializarFormularioMdiChild(QWidget& p_Form, int32_t p_lngWidth,
                                                          int32_t p_lngHeight) {
    if (qobject_cast<QMdiSubWindow*>(p_Form.parentWidget()) == nullptr) {
        Plataforma::MsgBox(
            QStringLiteral("Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                           "InicializarFormularioNormal"));
        return;
    }
    // The caller gives the size here instead of having it read from the window, so these numbers
    // have to match the layout in which the controls are then registered.
    m_lngAnchoInicial = p_lngWidth;
    m_lngAltoInicial = p_lngHeight;
}

bool clsManejadorControles::booInicializado() {
    // A negative size counts as not recorded. Both registering methods and Resize stop when this
    // gives false.
    if (m_lngAnchoInicial >= 0 && m_lngAltoInicial >= 0) return true;
    Plataforma::MsgBox(QStringLiteral("No ha inicializado todavía el control"),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Desarrollo"));
    return false;
}

void clsManejadorControles::ObtenerNombreIndice(const QWidget& control, QString& strNombre,
                                                int32_t& lngIndice) {
    // Goes through the same rule as the index, so the name and index registered here find the
    // control again later.
    IndiceControles::NombreIndice(control, strNombre, lngIndice);
}

void clsManejadorControles::AsignarControlAdaptable(QWidget& p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical, int32_t p_lngProporcionAncho,
                                                    int32_t p_lngProporcionAlto) {
    if (!booInicializado()) return;
    auto col = Coleccion::Nueva();
    if (!m_objGesObj.booCrearObjeto(strOBJ1, *col)) return;
    QString strNombre;
    int32_t lngIndice = -1;
    ObtenerNombreIndice(p_Control, strNombre, lngIndice);
    m_objGesObj.strValor(*col, strOBJ1, QStringLiteral("strNombre"), strNombre);
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngIndex"), lngIndice);
    // The geometry at this moment is the base for later resizes. It belongs together with the
    // recorded window size: registering after the window has been resized would pair it with the
    // wrong difference.
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngHeight"), p_Control.height());
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngWidth"), p_Control.width());
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngLeft"), p_Control.x());
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngTop"), p_Control.y());
    m_objGesObj.booValor(*col, strOBJ1, QStringLiteral("booControlAncho"), p_booControlarAncho);
    m_objGesObj.booValor(*col, strOBJ1, QStringLiteral("booControlAlto"), p_booControlarAlto);
    m_objGesObj.booValor(*col, strOBJ1, QStringLiteral("booControlHorizontal"), p_booDesplazarHorizontal);
    m_objGesObj.booValor(*col, strOBJ1, QStringLiteral("booControlVertical"), p_booDesplazarVertical);
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngProporcionAncho"), p_lngProporcionAncho);
    m_objGesObj.lngValor(*col, strOBJ1, QStringLiteral("lngProporcionAlto"), p_lngProporcionAlto);
    m_colControlesAdaptables.booAgregar(Variante(col));
}

void clsManejadorControles::AsignarControlConMemoria(QWidget& p_Control, const QString& p_strSeccion,
                                                     const QString& p_strVariable,
                                                     const QString& p_strVDefecto) {
    // Section and key are trimmed, the default is kept as given; strLeerValorINI trims it when it
    // is used.
    const QString strSeccion = T::Trim(p_strSeccion);
    const QString strVariable = T::Trim(p_strVariable);
    if (!booInicializado()) return;
    auto col = Coleccion::Nueva();
    if (!m_objGesObj.booCrearObjeto(strOBJ2, *col)) return;
    QString strNombre;
    int32_t lngIndice = -1;
    ObtenerNombreIndice(p_Control, strNombre, lngIndice);
    m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strNombre"), strNombre);
    m_objGesObj.lngValor(*col, strOBJ2, QStringLiteral("lngIndex"), lngIndice);
    m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strSECCION"), strSeccion);
    m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strVARIABLE"), strVariable);
    m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strVDEFECTO"), p_strVDefecto);
    m_colControlesConMemoria.booAgregar(Variante(col));
}

void clsManejadorControles::CargarControlesConMemoria(QWidget& p_Form,
                                                      const QString& p_strFicheroConfiguracion) {
    const QString strTitulo = QStringLiteral("Cargar Controles con Memoria");
    if (m_colControlesConMemoria.booVacia()) return;
    // A missing or unreadable file gives every control its default.
    Plataforma::DocumentoIni ini;
    ini.booCargar(Plataforma::strResolverMayusculas(p_strFicheroConfiguracion));
    const IndiceControles controles(p_Form);
    for (const Variante& v : m_colControlesConMemoria) {
        const auto col = v.colValor();
        if (!col) continue;
        const QString strNombre = m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strNombre"));
        const int32_t lngIndice = m_objGesObj.lngValor(*col, strOBJ2, QStringLiteral("lngIndex"));
        const QString strValor =
            strLeerValorINI(ini, m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strSECCION")),
                            m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strVARIABLE")),
                            m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strVDEFECTO")));
        QWidget* control = controles.pControl(strNombre, lngIndice);
        // The first failure ends the pass: the controls after it keep their values.
        if (control == nullptr) {
            MostrarError(QStringLiteral("No se encuentra ") + strDescribirControl(strNombre, lngIndice) +
                             QStringLiteral(" en la ventana."),
                         strTitulo);
            return;
        }
        if (!booAsignarValorControl(*control, strValor)) {
            MostrarError(QStringLiteral("El valor ") + strComillas(strValor) +
                             QStringLiteral(" no es válido para ") +
                             strDescribirControl(strNombre, lngIndice) + QStringLiteral("."),
                         strTitulo);
            return;
        }
    }
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget& p_Form,
                                                       const QString& p_strFicheroConfiguracion) {
    const QString strTitulo = QStringLiteral("Guardar Controles con Memoria");
    if (m_colControlesConMemoria.booVacia()) return;
    // One resolved path serves both the read and the write, so the file that was loaded is the one
    // that is replaced.
    const QString strFichero = Plataforma::strResolverMayusculas(p_strFicheroConfiguracion);
    Plataforma::DocumentoIni ini;
    // A file that exists but cannot be read is not rewritten: its other settings would be lost.
    if (!ini.booCargar(strFichero)) {
        MostrarError(QStringLiteral("No se puede leer el fichero ") + strComillas(strFichero) +
                         QStringLiteral("; no se guardan los valores de la ventana."),
                     strTitulo);
        return;
    }
    const IndiceControles controles(p_Form);
    bool booCambios = false;
    for (const Variante& v : m_colControlesConMemoria) {
        const auto col = v.colValor();
        if (!col) continue;
        const QString strNombre = m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strNombre"));
        const int32_t lngIndice = m_objGesObj.lngValor(*col, strOBJ2, QStringLiteral("lngIndex"));
        const QString strSeccion = m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strSECCION"));
        const QString strVariable = m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strVARIABLE"));
        // Read before the control, so there is a value to write back when the control offers none;
        // with no key in the file that is the registered default.
        const QString strGuardado = strLeerValorINI(
            ini, strSeccion, strVariable, m_objGesObj.strValor(*col, strOBJ2, QStringLiteral("strVDEFECTO")));
        const QWidget* control = controles.pControl(strNombre, lngIndice);
        QString strError;
        if (control == nullptr) {
            strError = QStringLiteral("No se encuentra ") + strDescribirControl(strNombre, lngIndice) +
                       QStringLiteral(" en la ventana.");
        } else {
            // A control whose value cannot be read keeps what is stored.
            QString strValor;
            if (!booLeerValorControl(*control, strValor)) strValor = strGuardado;
            // A success counts as a change even when the value is the same as the stored one.
            if (EscribirValorINI(ini, strSeccion, strVariable, strValor))
                booCambios = true;
            else
                strError = QStringLiteral("El valor de ") + strDescribirControl(strNombre, lngIndice) +
                           QStringLiteral(" no se puede guardar en la clave ") + strComillas(strVariable) +
                           QStringLiteral(" de la sección ") + strComillas(strSeccion) +
                           QStringLiteral(
                               " (un nombre vacío, saltos de línea o caracteres que el fichero no admite).");
        }
        // The first failure ends the pass; what was saved before it is written.
        if (!strError.isEmpty()) {
            MostrarError(strError, strTitulo);
            break;
        }
    }
    // One write after the loop, also when it broke off, and none when no value was taken.
    if (booCambios && !ini.booGuardar(strFichero))
        MostrarError(
            QStringLiteral("No se ha podido escribir el fichero ") + strComillas(strFichero) +
                QStringLiteral(" (la carpeta no existe, o el fichero o la carpeta son de solo lectura)."),
            strTitulo);
}

void clsManejadorControles::Resize(QWidget& p_Form) {
    // Tested first, so a window with no registered controls can be resized without being
    // initialised and shows no box.
    if (m_colControlesAdaptables.booVacia()) return;
    if (!booInicializado()) return;
    // Recorded minus current: a window that grew from 800 to 1000 gives -200, and a control
    // registered at left 700 with proportion 1 moves to 900.
    const int32_t lngDifAncho = m_lngAnchoInicial - p_Form.width();
    const int32_t lngDifAlto = m_lngAltoInicial - p_Form.height();
    const IndiceControles controles(p_Form);
    for (const Variante& v : m_colControlesAdaptables)
        if (const auto col = v.colValor()) AjustarControl(controles, *col, lngDifAncho, lngDifAlto);
}

void clsManejadorControles::AjustarControl(const IndiceControles& controles, const Coleccion& colControl,
                                           int32_t lngDifAncho, int32_t lngDifAlto) {
    const QString strTitulo = QStringLiteral("Resize Control");
    const QString strNombre = m_objGesObj.strValor(colControl, strOBJ1, QStringLiteral("strNombre"));
    const int32_t lngIndice = m_objGesObj.lngValor(colControl, strOBJ1, QStringLiteral("lngIndex"));
    // The look-up is by name alone outside a control array.
    QWidget* control = controles.pControl(strNombre, lngIndice);
    // A missing control shows two boxes and ends the work for this control alone; Resize goes on
    // with the next.
    if (control == nullptr) {
        MostrarError(QStringLiteral("No se encuentra ") + strDescribirControl(strNombre, lngIndice) +
                         QStringLiteral(" en la ventana."),
                     strTitulo);
        QString strTexto = QStringLiteral("No se pudo recuperar el control ") + strComillas(strNombre);
        if (lngIndice >= 0)
            strTexto += QStringLiteral(" de índice ") + strComillas(QString::number(lngIndice));
        Plataforma::MsgBox(strTexto + QStringLiteral("."), Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion);
        return;
    }

    const int32_t lngProporcionAlto =
        m_objGesObj.lngValor(colControl, strOBJ1, QStringLiteral("lngProporcionAlto"));
    const int32_t lngProporcionAncho =
        m_objGesObj.lngValor(colControl, strOBJ1, QStringLiteral("lngProporcionAncho"));
    // Ties each flag to the registered value it uses, the axis it follows and the setter. The
    // lambdas capture nothing, which lets them be stored as plain function pointers, and each one
    // changes a single dimension and keeps the other at its current value.
    struct Dimension {
        const char* szControlar;
        const char* szRegistrado;
        bool booAncho;
        void (*Aplicar)(QWidget&, int32_t);
    };
    // Height, top, width, left: the order in which the changes are made.
    static const Dimension dimensiones[] = {
        {"booControlAlto", "lngHeight", false, [](QWidget& w, int32_t n) { w.resize(w.width(), n); }},
        {"booControlVertical", "lngTop", false, [](QWidget& w, int32_t n) { w.move(w.x(), n); }},
        {"booControlAncho", "lngWidth", true, [](QWidget& w, int32_t n) { w.resize(n, w.height()); }},
        {"booControlHorizontal", "lngLeft", true, [](QWidget& w, int32_t n) { w.move(n, w.y()); }},
    };
    for (const Dimension& d : dimensiones) {
        if (!m_objGesObj.booValor(colControl, strOBJ1, QString::fromLatin1(d.szControlar))) continue;
        // Computed from the registered value and not from the control's current one, so repeated
        // resizes do not pile up rounding, and a window brought back to its first size gives the
        // registered value again.
        const int32_t lngRegistrado =
            m_objGesObj.lngValor(colControl, strOBJ1, QString::fromLatin1(d.szRegistrado));
        int32_t lngNuevo = 0;
        QString strError;
        // Width and left follow the width's difference and proportion, height and top the
        // height's. A dimension that cannot be computed is reported and the other ones still run.
        if (!booCalcular(lngRegistrado, d.booAncho ? lngDifAncho : lngDifAlto,
                         d.booAncho ? lngProporcionAncho : lngProporcionAlto, lngNuevo, strError)) {
            MostrarError(strError, strTitulo);
            continue;
        }
        // A size or position of 0 or less is not applied: the control keeps its last one.
        if (lngNuevo > 0) d.Aplicar(*control, lngNuevo);
    }
}

std::shared_ptr<Coleccion> clsManejadorControles::GuardarEstadoControl(const QWidget& control) {
    QString strNombre;
    int32_t lngIndice = -1;
    ObtenerNombreIndice(control, strNombre, lngIndice);
    auto col = Coleccion::Nueva();
    // AplicarEstados reads the entries back by these three keys. Name and index are stored instead
    // of a pointer, so a control deleted in between is just not found.
    col->booAgregar(Variante(strNombre), QStringLiteral("NAME"));
    col->booAgregar(Variante(lngIndice), QStringLiteral("INDEX"));
    // The control's own state: a control inside a disabled frame reads as disabled, but is
    // enabled again with its frame.
    col->booAgregar(Variante(!control.testAttribute(Qt::WA_ForceDisabled)), QStringLiteral("ENABLED"));
    return col;
}

void clsManejadorControles::GuardarEstados(QWidget& p_frmForm, Coleccion& p_colEstados) {
    p_colEstados.Vaciar();
    const IndiceControles controles(p_frmForm);
    for (const QPointer<QWidget>& w : controles.lista())
        if (w) p_colEstados.booAgregar(Variante(GuardarEstadoControl(*w)));
}

void clsManejadorControles::AplicarEstados(QWidget& p_frmForm, const Coleccion& p_colEstados,
                                           AccionEstado accion, bool booInformar) {
    if (p_colEstados.booVacia()) return;
    const QString strTitulo = QStringLiteral("Restaurar Control");
    const IndiceControles controles(p_frmForm);
    for (const Variante& v : p_colEstados) {
        const auto colEstado = v.colValor();
        if (!colEstado) continue;
        const QString strNombre = colEstado->Item(QStringLiteral("NAME")).strCStr();
        const int32_t lngIndice = colEstado->Item(QStringLiteral("INDEX")).lngCLng(-1);
        QWidget* control = controles.pControl(strNombre, lngIndice);
        if (control == nullptr) {
            // With booInformar false a control that is not found is passed over silently; with
            // true it gives two boxes and the pass goes on.
            if (!booInformar) continue;
            MostrarError(QStringLiteral("No se encuentra ") + strDescribirControl(strNombre, lngIndice) +
                             QStringLiteral(" en la ventana."),
                         strTitulo);
            MostrarError(QStringLiteral("No se puede restaurar el estado de ") +
                             strDescribirControl(strNombre, lngIndice) + QStringLiteral("."),
                         strTitulo);
            continue;
        }
        // Stays false for an action other than Restaurar, which disables the control. When
        // restoring, a saved state that does not read as a boolean leaves the control as it is.
        bool booHabilitado = false;
        if (accion == AccionEstado::Restaurar &&
            !colEstado->Item(QStringLiteral("ENABLED")).booCBool(booHabilitado))
            continue;
        // Inside a disabled frame, enabling just clears the control's own disabled mark, so it
        // does not matter whether frame or control comes first.
        control->setEnabled(booHabilitado);
    }
}

// Each call replaces the one snapshot this object holds, so two saves cannot be nested: the second
// overwrites the first, disabled controls included.
void clsManejadorControles::GuardarEstadoControles(QWidget& p_frmForm) {
    GuardarEstados(p_frmForm, m_colEstados);
}

void clsManejadorControles::RecuperarEstadoControles(QWidget& p_frmForm) {
    // The snapshot is not emptied, so it can be applied again.
    AplicarEstados(p_frmForm, m_colEstados, AccionEstado::Restaurar, true);
}

// Takes no snapshot: GuardarEstadoControles has to run before it if the states are to come back.
void clsManejadorControles::DeshabilitarControles(QWidget& p_frmForm) {
    const IndiceControles controles(p_frmForm);
    // setEnabled can run handlers that delete controls; testing each pointer right before its use
    // skips those.
    for (const QPointer<QWidget>& w : controles.lista())
        if (w) w->setEnabled(false);
}

clsManejadorControlesLibreria::clsManejadorControlesLibreria(const QString& strNombreLibreria)
    : strFicheroConfiguracion(strFicheroLibreria(Plataforma::strCarpetaPrograma(), strNombreLibreria)) {}

QString clsManejadorControlesLibreria::strFicheroLibreria(const QString& strCarpeta,
                                                          const QString& strNombreLibreria) {
    QString strRuta = strCarpeta;
    // "/prog" and "X" give "/prog/X.INI". A folder that already ends in either kind of slash gets
    // no second one, and an empty folder gives the bare file name.
    if (!strRuta.isEmpty() && !strRuta.endsWith(u'/') && !strRuta.endsWith(u'\\')) strRuta += u'/';
    return strRuta + strNombreLibreria + QStringLiteral(".INI");
}
