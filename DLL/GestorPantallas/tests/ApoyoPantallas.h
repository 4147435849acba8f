/*
 * Builds what the screen manager's tests run against, with no database and no real screen.
 * Dictionary data runs from FilasDiccionario through OrigenObjetos into a clsgestorObjetos, which
 * CargarDiccionario fills; format data runs from FilaFormato through CargarFormatos into
 * ProveedorFormatos, which hands out copies by name. Both kinds of row take their layout from a
 * shared column list, so rows and lists must change together. VentanaPrueba creates its controls
 * mostly through Hijo, which sets the object name and index that lookups go by, and the two boxes
 * keep what was set on them so that a test can compare it afterwards.
 */
#pragma once
// Helpers of the screen manager's tests: an object dictionary from rows, a formatted text box and a
// yes/no box that record what the screen manager sets, a source of named formats, and a window
// holding one control of every kind.
#include "Impresion.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "IControlSiNo.h"
#include "IControlTextBox.h"
#include "IOrigenDatos.h"
#include "IProveedorFormatos.h"
#include "Moneda.h"
#include "PropiedadesControl.h"
#include "Texto.h"
#include "Variante.h"
#include "clsFormato.h"
#include "clsgestorObjetos.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>



namespace ApoyoPantallas {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// Decodes as UTF-8 because the literals hold accents and "Ñ", which a Latin-1 reading would split
// into two characters each.
inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

// An amount from its text ("1234.5").
inline Moneda M(const char* s) {
    Moneda m;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a Moneda. A bad text marks the test as failed and the run goes on
    // with m as it stands.
    EXPECT_TRUE(Plataforma::Texto::booValMoneda(QString::fromLatin1(s), m)) << s;
    return m;
}

// The boxes shown, as "title|text".
inline QStringList Cajas(const Plataforma::DialogosGuion& g) {
    // Keeps the order in which the boxes were recorded, so comparing the list checks sequence and
    // number as well as wording.
    QStringList r;
    for (const auto& c : g.cajas)
        r << c.strTitulo + "|" + c.strTexto;
    return r;
}

// ---------------------------------------------------------------------------------------------
// The object dictionary

inline const QStringList& ColumnasObjetos() {
    // The order is a contract: Propiedad writes its values in it, and OrigenObjetos reads position
    // 0 as the object and position 1 as the order within it. Those two must stay first.
    static const QStringList c = {
        "OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
        "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
        "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
        "MODALIDAD"};
    return c;
}

// One property row: object, position, name, descriptions, memory type, length, decimals.
inline QStringList Propiedad(const char* szObjeto, int orden, const char* szCampo, const char* szCas,
                             const char* szEus, const char* szTipo, int num, int decimales = 0) {
    // Filling by name leaves the order to ColumnasObjetos. Columns not set here, such as
    // OBLIGATORIO or MODALIDAD, come out as empty text.
    QMap<QString, QString> m;
    for (const char* c : {"CONTADOR", "LON_EXT", "LON_SAL", "CONTADOR_ALTERNATIVO", "PARTIDA"})
        m[c] = "0";
    m["OBJETO"] = U(szObjeto);
    m["ORDEN"] = QString::number(orden);
    m["CAMPO"] = U(szCampo);
    m["DES_CAS"] = U(szCas);
    m["DES_EUS"] = U(szEus);
    m["TIPO"] = U(szTipo);
    m["NUM"] = QString::number(num);
    m["DECIMALES"] = QString::number(decimales);
    // The same for each row, whatever its memory type: "CUR", "LNG" and the rest go in TIPO.
    m["TIPO_DATO"] = "TEXTO";
    m["ADMITE_NEG"] = "S";
    QStringList fila;
    // For RETENEDOR's IMPORTE (order 4, length 13, 2 decimals) this gives "RETENEDOR" at 0, "4" at
    // 1, "IMPORTE" at 2, "13" at 8 and "2" at 14.
    for (const QString& c : ColumnasObjetos())
        fila << m.value(c);
    return fila;
}

// Answers as the storage object does: the object names alone for a one-field request, every row
// ordered by object and position otherwise.
class OrigenObjetos : public ZJ05_GESOBJ::IOrigenDatos {
public:
    // Set it before the first request. Rows may come in any order but need the layout of
    // ColumnasObjetos.
    QList<QStringList> filas;
    // Just the number of requested fields decides the answer: the field's name is not looked at,
    // and the three unnamed collections are ignored, so no condition passed in them narrows the
    // rows.
    bool booRecuperarDatos(const Coleccion& p_Campos, const Coleccion&, const Coleccion&, const Coleccion&,
                           Coleccion& p_Datos) override {
        p_Datos.Vaciar();
        if (p_Campos.Count() == 1) {
            // Names that differ only in case count as one, and the first spelling met is kept. The
            // test dictionary gives PRESENTADOR, then RETENEDOR, although its rows start with
            // RETENEDOR.
            QStringList nombres;
            for (const auto& f : filas)
                if (!nombres.contains(f[0], Qt::CaseInsensitive)) nombres << f[0];
            std::sort(nombres.begin(), nombres.end());
            for (const auto& n : nombres)
                Agregar(p_Datos, {n});
            return true;
        }
        // A copy, so that sorting leaves filas in the order the test gave.
        auto ordenadas = filas;
        // The position is compared as a number: as text, "10" would come before "2" and
        // RETENEDOR's CODIGO would precede its NOMBRE. The stable sort keeps rows with equal
        // object and position in their given order.
        std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const QStringList& a, const QStringList& b) {
            return a[0] != b[0] ? a[0] < b[0] : a[1].toInt() < b[1].toInt();
        });
        for (const auto& f : ordenadas)
            Agregar(p_Datos, f);
        return true;
    }

private:
    static void Agregar(Coleccion& datos, const QStringList& valores) {
        // Values go in without a key, so whoever reads the row depends on their position;
        // FilaFormato, in contrast, gives each value its column name as key.
        auto fila = Coleccion::Nueva();
        for (const QString& v : valores)
            fila->booAgregar(Variante(v));
        datos.booAgregar(Variante(fila));
    }
};

// The dictionary of the tests: a withholder with a property of each kind, and a second object.
inline QList<QStringList> FilasDiccionario() {
    // NIF and NOMBRE exist in both objects with different descriptions, so a property is
    // identified by object and field together. The order numbers start again at 1 for each object.
    return {
        Propiedad("RETENEDOR", 1, "NIF", "NIF del retenedor", "Atxikitzailearen IFZ", "STR", 9),
        Propiedad("RETENEDOR", 2, "NOMBRE", "Nombre o razón social", "Izena edo sozietatea", "STR", 40),
        Propiedad("RETENEDOR", 3, "PROVINCIA", "Provincia", "Probintzia", "LNG", 2),
        Propiedad("RETENEDOR", 4, "IMPORTE", "Importe de las retenciones", "Atxikipenen zenbatekoa", "CUR",
                  13, 2),
        Propiedad("RETENEDOR", 5, "PORCENTAJE", "Porcentaje", "Ehunekoa", "CUR", 8, 2),
        Propiedad("RETENEDOR", 6, "PERCEPTORES", "Número de perceptores", "Hartzaile kopurua", "LNG", 8),
        Propiedad("RETENEDOR", 7, "ACTIVO", "En activo", "Jardunean", "BOO", 1),
        Propiedad("RETENEDOR", 8, "FECHA", "Fecha de alta", "Alta data", "STR", 10),
        Propiedad("RETENEDOR", 9, "HORA", "Hora de alta", "Alta ordua", "STR", 8),
        Propiedad("RETENEDOR", 10, "CODIGO", "Código de actividad", "Jarduera kodea", "STR", 5),
        Propiedad("RETENEDOR", 11, "CLAVE", "Clave numérica", "Gako numerikoa", "LNG", 5),
        Propiedad("RETENEDOR", 12, "RESIDENTE", "Residente", "Egoiliarra", "BOO", 1),
        Propiedad("RETENEDOR", 13, "OBSERVACIONES", "Observaciones", "Oharrak", "STR", 5),
        Propiedad("RETENEDOR", 14, "ESTADO", "Estado", "Egoera", "STR", 20),
        Propiedad("RETENEDOR", 15, "EXTRANJERO", "Extranjero", "Atzerritarra", "BOO", 1),
        Propiedad("PRESENTADOR", 1, "NIF", "NIF del presentador", "Aurkezlearen IFZ", "STR", 9),
        Propiedad("PRESENTADOR", 2, "NOMBRE", "Nombre del presentador", "Aurkezlearen izena", "STR", 40),
    };
}

inline void CargarDiccionario(ZJ05_GESOBJ::clsgestorObjetos& objetos) {
    OrigenObjetos origen;
    origen.filas = FilasDiccionario();
    // A failure here returns from this function alone; the calling test carries on with whatever
    // objetos then holds.
    ASSERT_TRUE(objetos.booCargarGestorObjetos(origen));
}

// ---------------------------------------------------------------------------------------------
// Named formats

inline const QStringList& ColumnasFormatos() {
    // These names are both the order of a format row and the keys of its values. A column has to
    // be listed here to reach the row, whatever FilaFormato is given.
    static const QStringList c = {
        "FORMATO",          "FORMATO_GENERICO",   "SEPARADORES_MILES", "SIGNO",      "LONGITUD",
        "DECIMALES",        "CEROS_IZQUIERDA",    "CEROS_DERECHA",     "MAYUSCULAS", "MOSTRAR_CERO",
        "PUNTO_COMA",       "CUALQUIER_CARACTER", "ALFABETICOS",       "DIGITOS",    "ESPACIOS",
        "OTROS_CARACTERES", "PROHIBIDOS"};
    return c;
}

// A format row keyed by column name: every column present (empty unless given).
using Columnas = std::vector<std::pair<const char*, const char*>>;
inline Coleccion FilaFormato(const char* szNombre, const char* szGenerico, const Columnas& valores = {}) {
    QMap<QString, QString> m;
    m["FORMATO"] = U(szNombre);
    m["FORMATO_GENERICO"] = U(szGenerico);
    // Applied after the two names, so a pair for FORMATO would replace szNombre, and of two pairs
    // for one column the last stays.
    for (const auto& [c, v] : valores)
        m[QString::fromLatin1(c)] = U(v);
    Coleccion fila;
    for (const QString& c : ColumnasFormatos())
        fila.booAgregar(Variante(m.value(c)), c);
    return fila;
}

// The screen manager's side of the formats: loaded formats by name, copied on request.
class ProveedorFormatos : public ZJ05_GESPAN::IProveedorFormatos {
public:
    Coleccion Formatos;
    // Counts requests, including those for a name that is not loaded, since the count goes up
    // before the search.
    int lngCopias = 0;

    void Agregar(const Coleccion& fila) {
        auto f = std::make_shared<ZJ05_GESPAN::clsFormato>();
        f->booCargar(fila);
        // The key is the name the format holds once loaded, so booCargar has to run first. The
        // assertion leaves just this method, and CargarFormatos goes on to its next format.
        ASSERT_TRUE(Formatos.booAgregar(Variante(f), f->strFormato)) << f->strFormato.toStdString();
    }
    void CopiarFormato(const QString& p_strFto, ZJ05_GESPAN::clsFormato& p_Fto) override {
        ++lngCopias;
        const Variante* v = Formatos.pItem(p_strFto);
        auto f = v ? v->objComo<ZJ05_GESPAN::clsFormato>() : nullptr;
        // An unknown name ends in a message box and leaves p_Fto as the caller passed it.
        if (!f) {
            Plataforma::MsgBox("No existe el formato '" + p_strFto + "'.",
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                               QString());
            return;
        }
        p_Fto.CopiarPropiedades(*f);
    }
};

// The formats of the tests.
inline void CargarFormatos(ProveedorFormatos& p) {
    p.Agregar(
        FilaFormato("IMPORTE", "IMPORTE", {{"SEPARADORES_MILES", "S"}, {"SIGNO", "N"}, {"PUNTO_COMA", "S"}}));
    p.Agregar(FilaFormato("IMPORTE_CERO", "IMPORTE",
                          {{"SEPARADORES_MILES", "S"}, {"SIGNO", "S"}, {"MOSTRAR_CERO", "S"}}));
    // The two percentages leave different columns empty: this one has a sign of "N" and no length,
    // the next a length of 12 and no sign. That lets a test tell an empty column from an explicit
    // "N".
    p.Agregar(FilaFormato("PORCENTAJE", "NUMERO", {{"SIGNO", "N"}}));
    p.Agregar(FilaFormato("PORCENTAJE12", "NUMERO", {{"LONGITUD", "12"}}));
    p.Agregar(FilaFormato("ENTERO", "NUMERO", {{"SEPARADORES_MILES", "S"}, {"SIGNO", "S"}}));
    p.Agregar(FilaFormato("FECHA", "FECHA"));
    p.Agregar(FilaFormato("HORA", "HORA"));
    p.Agregar(FilaFormato("CODIGO5", "CODIGO", {{"LONGITUD", "5"}, {"CEROS_IZQUIERDA", "S"}}));
    p.Agregar(FilaFormato("NIF", "TEXTO",
                          {{"MAYUSCULAS", "S"},
                           {"CUALQUIER_CARACTER", "N"},
                           {"ALFABETICOS", "S"},
                           {"DIGITOS", "S"},
                           {"PROHIBIDOS", "Ñ"}}));
    p.Agregar(FilaFormato("TEXTO", "TEXTO", {{"CUALQUIER_CARACTER", "S"}, {"LONGITUD", "30"}}));
}

// ---------------------------------------------------------------------------------------------
// Controls

// A formatted text box as the data-entry windows have it: it trims what it takes and gives, and
// records every option the screen manager sets, in order.
class CajaFormateada : public QLineEdit, public ZJ05_GESPAN::IControlTextBox {
public:
    using QLineEdit::QLineEdit;
    QStringList lstAjustes; // "name=value" in the order set
    // The fields below hold the latest value of each option, while lstAjustes holds the history.
    // The maximum length has no field because it goes to the line edit itself.
    QString strFormato = QStringLiteral("TEXTO");
    bool booSigno = false, booMayusculas = false, booCualquierCaracter = true;
    bool booAlfabeticos = false, booDigitos = false, booEspacios = false;
    int32_t lngDecimales = 0, lngNumeroMaximoDigitos = 0, lngColorFondo = 0xFFFFFF;
    int16_t intAlineacion = 0;
    QString strOtrosCaracteres, strProhibidos, strToolTip;

    QString Text() const override { return Plataforma::Texto::Trim(text()); }
    // Hides QLineEdit::setText, which is not virtual: a call through a QLineEdit pointer skips the
    // trimming. The text is written through PropiedadesControl because QLineEdit::setText would
    // cut it to the maximum length.
    void setText(const QString& s) override {
        ZJ05_GESPAN::PropiedadesControl::EscribirTextoSinCortar(*this, Plataforma::Texto::Trim(s));
    }
    void setlngMaxLength(int32_t n) override {
        Anotar("lngMaxLength", QString::number(n));
        ZJ05_GESPAN::PropiedadesControl::FijarLongitudMaxima(*this, n);
    }
    void setstrToolTipText(const QString& s) override {
        Anotar("strToolTipText", s);
        strToolTip = s;
        setToolTip(s);
    }
    void setintAlineacion(int16_t n) override {
        Anotar("intAlineacion", QString::number(n));
        intAlineacion = n;
    }
    void setstrFormato(const QString& s) override {
        Anotar("strFormato", s);
        strFormato = s;
    }
    void setbooSigno(bool b) override { Anotar("booSigno", B(b)), booSigno = b; }
    void setbooMayusculas(bool b) override { Anotar("booMayusculas", B(b)), booMayusculas = b; }
    void setlngDecimales(int32_t n) override { Anotar("lngDecimales", QString::number(n)), lngDecimales = n; }
    void setlngNumeroMaximoDigitos(int32_t n) override {
        Anotar("lngNumeroMaximoDigitos", QString::number(n));
        lngNumeroMaximoDigitos = n;
    }
    void setbooCualquierCaracter(bool b) override {
        Anotar("booCualquierCaracter", B(b));
        booCualquierCaracter = b;
    }
    void setbooAlfabeticos(bool b) override { Anotar("booAlfabeticos", B(b)), booAlfabeticos = b; }
    void setbooDigitos(bool b) override { Anotar("booDigitos", B(b)), booDigitos = b; }
    void setbooEspacios(bool b) override { Anotar("booEspacios", B(b)), booEspacios = b; }
    void setstrOtrosCaracteres(const QString& s) override {
        Anotar("strOtrosCaracteres", s);
        strOtrosCaracteres = s;
    }
    void setstrProhibidos(const QString& s) override {
        Anotar("strProhibidos", s);
        strProhibidos = s;
    }
    int32_t lngBackColor() const override { return lngColorFondo; }
    // Not noted in lstAjustes, so colour changes do not disturb a comparison of the options set.
    void setlngBackColor(int32_t n) override { lngColorFondo = n; }

private:
    static QString B(bool b) { return b ? "1" : "0"; }
    // setbooSigno(false) leaves "booSigno=0", and setlngDecimales(2) leaves "lngDecimales=2".
    void Anotar(const char* sz, const QString& v) { lstAjustes << QString::fromLatin1(sz) + "=" + v; }
};

// A yes/no box: a line edit that only keeps "S" or "N".
class CajaSiNo : public QLineEdit, public ZJ05_GESPAN::IControlSiNo {
public:
    using QLineEdit::QLineEdit;
    QString strToolTip;
    QString Text() const override { return text(); }
    void setText(const QString& s) override {
        // " s " becomes "S"; anything else, the empty text included, becomes "N". The call below
        // needs its QLineEdit qualifier, or this method would call itself without end.
        const QString t = Plataforma::Texto::UCase(Plataforma::Texto::Trim(s));
        QLineEdit::setText(t == "S" ? "S" : "N");
    }
    // Kept in the field and not passed to the widget, so toolTip() stays empty and a test can see
    // which of the two routes was used.
    void setstrToolTipText(const QString& s) override { strToolTip = s; }
};

// Creates a control owned by its parent, so nobody deletes it by hand. An index of 0 or more makes
// it a member of a control array: the eight "Txt" boxes share one object name and differ by their
// "Index" property. With the default -1 the property is not set, which marks a single control.
template <class W> W* Hijo(QWidget& padre, const char* szNombre, int indice = -1) {
    auto* w = new W(&padre);
    w->setObjectName(U(szNombre));
    if (indice >= 0) w->setProperty("Index", indice);
    return w;
}

// A window with one control of every kind the bindings name.
class VentanaPrueba : public QWidget {
public:
    QLineEdit* txtNombre;
    CajaFormateada* Txt[8];
    QLineEdit* txtPresentador;
    QComboBox* cboProvincia;
    QCheckBox* chkActivo;
    QRadioButton* optResidente[2];
    // Held by value: it goes before the base class deletes the child buttons, which it does not
    // own.
    QButtonGroup grupo;
    QLabel* lblEstado;
    QGroupBox* fraDatos;
    QPushButton* cmd[2];
    CajaSiNo* sinoResidente;
    QMenuBar* barra;
    QMenu* mnuArchivo;
    QAction* mnuSalir;

    VentanaPrueba() {
        setObjectName("F_PRUEBA");
        setWindowTitle("F_PRUEBA");
        auto* l = new QVBoxLayout(this);
        txtNombre = Hijo<QLineEdit>(*this, "txtNombre");
        for (int i = 0; i < 8; ++i)
            Txt[i] = Hijo<CajaFormateada>(*this, "Txt", i);
        txtPresentador = Hijo<QLineEdit>(*this, "txtPresentador");
        cboProvincia = Hijo<QComboBox>(*this, "cboProvincia");
        cboProvincia->addItem("Araba", 3);
        cboProvincia->addItem("Gipuzkoa", 7);
        cboProvincia->addItem("Gipuzkoa (bis)", 7);
        cboProvincia->addItem("Bizkaia", 20);
        // Adding the first item to an empty combo selects it, so the selection is cleared here to
        // start with none. Code 7 appears twice to show which item a search by code picks.
        cboProvincia->setCurrentIndex(-1);
        chkActivo = Hijo<QCheckBox>(*this, "chkActivo");
        for (int i = 0; i < 2; ++i) {
            optResidente[i] = Hijo<QRadioButton>(*this, "optResidente", i);
            grupo.addButton(optResidente[i]);
        }
        lblEstado = Hijo<QLabel>(*this, "lblEstado");
        fraDatos = Hijo<QGroupBox>(*this, "fraDatos");
        for (int i = 0; i < 2; ++i)
            cmd[i] = Hijo<QPushButton>(*this, "cmd", i);
        sinoResidente = Hijo<CajaSiNo>(*this, "sinoResidente");
        barra = new QMenuBar(this);
        // The menu belongs to the bar and the action to the menu, so neither is a direct child of
        // the window, and mnuSalir is not even a widget. A lookup has to reach both.
        mnuArchivo = barra->addMenu("Archivo");
        mnuArchivo->setObjectName("mnuArchivo");
        mnuSalir = mnuArchivo->addAction("Salir");
        mnuSalir->setObjectName("mnuSalir");
        // Gives each direct child its own place; without a layout they would lie on top of one
        // another once shown. The menu bar is not part of the column.
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != barra) l->addWidget(w);
    }
};

} // namespace ApoyoPantallas
