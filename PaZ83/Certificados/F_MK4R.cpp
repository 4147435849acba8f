/*
 * Shows one certificate in a window of numbered boxes, recomputes it as the user edits, and saves
 * or prints it. CrearControles builds the boxes; the first show runs Form_Load, which applies the
 * screen definitions, computes Datos and fills the boxes with it. PAN_MEM then reads the boxes
 * into a new set and computes it, and MEM_PAN writes a set back to the boxes. Leaving an edited
 * box does both, while cmd_Click takes a set from PAN_MEM to validate, save or print.
 * m_booCargando, booModificado and m_booEnAccion keep these steps from setting each other off.
 */
#include "F_MK4R.h"

#include "ApoyoVentanas.h"
#include "BFG_IMP.h"
#include "B_Utilidades_Comun.h"
#include "ClsMK4R.h"
#include "ClsPresentacion.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using ApoyoVentanas::strDescripcion;
using ApoyoVentanas::strERR_SIN_OBJETO;
using Plataforma::Coleccion;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strRETENEDOR = QStringLiteral("RETENEDOR");
const QString strPERCEPTOR = QStringLiteral("PERCEPTOR");
const QString strDEC_K4R = QStringLiteral("DEC_K4R");

// These match the positions in botones in CrearControles, since each button passes its own index
// to cmd_Click; reordering one means reordering the other.
constexpr int intCMD_ACEPTAR = 0;
constexpr int intCMD_CANCELAR = 1;
constexpr int intCMD_IMPRIMIR = 2;

// How wide a box is drawn, in characters.
enum class Ancho { Nif, Nombre, Provincia, Importe, Ano, Concepto };

int intCaracteres(Ancho a) {
    switch (a) {
    case Ancho::Nif:
        return 10;
    case Ancho::Nombre:
        return 26;
    case Ancho::Provincia:
        return 18;
    case Ancho::Importe:
        return 11;
    case Ancho::Ano:
        return 4;
    case Ancho::Concepto:
        return 16;
    }
    return 10;
}

// The identification read-only whatever the definitions say.
const std::pair<const char*, const char*> IDENTIFICACION[] = {
    {"PERCEPTOR", "NIF"},
    {"PERCEPTOR", "NOMBRE"},
    {"PERCEPTOR", "PROVINCIA"},
    {"RETENEDOR", "NIF"},
    {"RETENEDOR", "NOMBRE"},
    {"RETENEDOR", "PROVINCIA"},
    {"RETENEDOR", "NIFREPRESENTK4R"},
    {"RETENEDOR", "NOMBREREPRESENTK4R"},
    {"RETENEDOR", "TITULOREPRESENTK4R"},
    {"DEC_K4R", "EJERCICIO"},
};

} // namespace

F_MK4R::F_MK4R(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_MK4R(std::make_unique<ClsMK4R>()) {
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("MODELO K4R_"));
    setModal(true);
    CrearControles();
    // Enter in a box moves to the next one, as a Tab would.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

F_MK4R::~F_MK4R() = default;

// Builds the window block by block. intCaja numbers the boxes as they are made, so moving or
// adding a block shifts the index of every box after it, and with it the place in txt.
void F_MK4R::CrearControles() {
    // Boxes in index order: the tab order is the order of creation.
    auto Caja = [this](int i, Ancho a, QWidget* padre) {
        auto* caja = new ctlTextBox(padre);
        caja->setObjectName(QStringLiteral("txt"));
        caja->setProperty("Index", i);
        caja->setFocusPolicy(Qt::StrongFocus);
        // Room for that many nines in the box's font plus 12 pixels: an amount is sized for 11
        // digits.
        caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QString(intCaracteres(a), u'9')) + 12);
        // Filling by MEM_PAN can fire Change too; m_booCargando keeps that from counting as the
        // user's edit.
        connect(caja, &ctlTextBox::Change, this, [this] {
            if (!m_booCargando) booModificado = true;
        });
        connect(caja, &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(); });
        txt[static_cast<size_t>(i)] = caja;
        return caja;
    };
    auto Etiqueta = [](const char* szNombre, int i, const QString& strTexto, QWidget* padre) {
        auto* l = new QLabel(strTexto, padre);
        l->setObjectName(QString::fromLatin1(szNombre));
        l->setProperty("Index", i);
        l->setWordWrap(true);
        return l;
    };
    auto Fila = [&](int i, const char* szTexto, QWidget* padre) {
        return Etiqueta("lblFila", i, QString::fromUtf8(szTexto), padre);
    };
    auto Columna = [&](int i, const char* szTexto, QWidget* padre) {
        auto* l = Etiqueta("lblCol", i, QString::fromUtf8(szTexto), padre);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // Room for a head wrapped onto three lines, in either language.
        l->setMinimumHeight(l->fontMetrics().lineSpacing() * 3);
        return l;
    };
    auto Marco = [this](int i, const char* szTitulo) {
        auto* g = new QGroupBox(QString::fromUtf8(szTitulo), this);
        g->setObjectName(QStringLiteral("fra"));
        g->setProperty("Index", i);
        auto* capa = new QGridLayout(g);
        capa->setHorizontalSpacing(6);
        capa->setVerticalSpacing(3);
        capa->setContentsMargins(6, 4, 6, 4);
        return std::pair{g, capa};
    };
    // A block of amount rows: a label (or a description box) and the amounts of each row.
    int intCaja = 0;
    // Puts n amount boxes side by side in row f, taking the next n indexes from the shared
    // intCaja.
    auto Importes = [&](QGridLayout* capa, int f, int intColumna, int n, QWidget* padre) {
        for (int c = 0; c < n; ++c)
            capa->addWidget(Caja(intCaja++, Ancho::Importe, padre), f, intColumna + c);
    };

    // Identification.
    auto [fraId, capaId] = Marco(0, "");
    capaId->addWidget(Columna(0, "Nif_", fraId), 0, 1);
    capaId->addWidget(Columna(1, "Apellidos y Nombre/Razón Social_", fraId), 0, 2);
    capaId->addWidget(Columna(2, "Provincia/Título de la representación_", fraId), 0, 3);
    capaId->addWidget(Fila(0, "Ejercicio_", fraId), 1, 0);
    capaId->addWidget(Caja(intCaja++, Ancho::Ano, fraId), 1, 1, Qt::AlignLeft);
    const char* const personas[] = {"Trabajador_", "Retenedor_", "Representante_"};
    // Index 0 is the year; person p takes 3p + 1 to 3p + 3 from left to right, so the withholder,
    // p = 1, has 4 to 6.
    for (int p = 0; p < 3; ++p) {
        capaId->addWidget(Fila(1 + p, personas[p], fraId), 2 + p, 0);
        capaId->addWidget(Caja(intCaja++, Ancho::Nif, fraId), 2 + p, 1);
        capaId->addWidget(Caja(intCaja++, Ancho::Nombre, fraId), 2 + p, 2);
        capaId->addWidget(Caja(intCaja++, Ancho::Provincia, fraId), 2 + p, 3);
    }
    capaId->setColumnStretch(2, 3);
    capaId->setColumnStretch(3, 2);

    // Work income in money: three rows of four amounts.
    auto [fraDin, capaDin] = Marco(1, "RETRIBUCIONES DINERARIAS_");
    const char* const dinerarias[] = {"Rendimiento íntegro_", "Cantidad no integrada_",
                                      "Rendimiento a integrar_", "Retención_"};
    for (int c = 0; c < 4; ++c)
        capaDin->addWidget(Columna(3 + c, dinerarias[c], fraDin), 0, 1 + c);
    // Boxes 10 to 21: row f starts at 10 + 4f.
    for (int f = 0; f < 3; ++f) {
        // "Línea 1", "1. lerroa": on one line, beside its amounts.
        QLabel* linea = Fila(4 + f, "", fraDin);
        linea->setWordWrap(false);
        capaDin->addWidget(linea, 1 + f, 0);
        Importes(capaDin, 1 + f, 1, 4, fraDin);
    }

    // In kind: two general concepts with their description, the two kinds of contributions.
    auto [fraEsp, capaEsp] = Marco(2, "RETRIBUCIONES EN ESPECIE_");
    const char* const especie[] = {"Valoración_", "Ingreso a cta. Rep_", "Ingreso a cta.NO Rep_"};
    for (int c = 0; c < 3; ++c)
        capaEsp->addWidget(Columna(7 + c, especie[c], fraEsp), 0, 1 + c);
    capaEsp->addWidget(Fila(7, "Conceptos generales_", fraEsp), 1, 0);
    // Each concept box takes its index before its three amounts: 22 with 23 to 25, then 26 with 27
    // to 29. The two contribution rows below have no concept box and go on from 30 to 35.
    for (int f = 0; f < 2; ++f) {
        capaEsp->addWidget(Caja(intCaja++, Ancho::Concepto, fraEsp), 2 + f, 0);
        Importes(capaEsp, 2 + f, 1, 3, fraEsp);
    }
    // The contributions' captions on one line beside their amounts, as long as the concept boxes.
    for (int f = 0; f < 2; ++f) {
        QLabel* aportacion = Fila(8 + f, f == 0 ? "Aportaciones EPSV. _" : "Aportaciones PP y MPS_", fraEsp);
        aportacion->setWordWrap(false);
        capaEsp->addWidget(aportacion, 4 + f, 0);
        Importes(capaEsp, 4 + f, 1, 3, fraEsp);
    }

    // Exempt income: one amount each.
    auto [fraExe, capaExe] = Marco(3, "RETRIBUCIONES EXENTAS_");
    const char* const exentas[] = {"Dietas y asignaciones para gastos de viaje_",
                                   "Indemnizaciones por despido o cese_", "Resto retribuciones exentas_"};
    for (int f = 0; f < 3; ++f) {
        capaExe->addWidget(Fila(10 + f, exentas[f], fraExe), f, 0);
        Importes(capaExe, f, 1, 1, fraExe);
    }
    capaExe->setColumnStretch(0, 1);

    // Arrears: two rows, each with its description, year, amount and withholding.
    auto [fraAtr, capaAtr] = Marco(4, "ATRASOS_");
    // This head stands first but carries Index 14, after the 11 to 13 of the columns to its right;
    // label indexes don't always follow the position.
    capaAtr->addWidget(Columna(14, "Concepto_", fraAtr), 0, 0);
    const char* const atrasos[] = {"Año Dev._", "Importe_", "Retención_"};
    for (int c = 0; c < 3; ++c)
        capaAtr->addWidget(Columna(11 + c, atrasos[c], fraAtr), 0, 1 + c);
    // Row f takes 39 + 4f for the concept, the next one for the year and the two after for the
    // amounts, so the second row runs from 43 to 46.
    for (int f = 0; f < 2; ++f) {
        capaAtr->addWidget(Caja(intCaja++, Ancho::Concepto, fraAtr), 1 + f, 0);
        capaAtr->addWidget(Caja(intCaja++, Ancho::Ano, fraAtr), 1 + f, 1);
        Importes(capaAtr, 1 + f, 2, 2, fraAtr);
    }

    // Deductible expenses.
    auto [fraGas, capaGas] = Marco(5, "GASTOS DEDUCIBLES_");
    const char* const gastos[] = {"Cotizaciones a la seguridad social o a mutualidades_",
                                  "Cooperativeas:seguridad social,lagun-aro,mutualidades,etc_"};
    for (int f = 0; f < 2; ++f) {
        capaGas->addWidget(Fila(13 + f, gastos[f], fraGas), f, 0);
        Importes(capaGas, f, 1, 1, fraGas);
    }
    capaGas->setColumnStretch(0, 1);

    // Economic activities and prizes: an amount and its withholding per row.
    auto [fraAct, capaAct] = Marco(6, "RENDIMIENTO DE ACTIVIDADES ECONOMICAS_");
    // Heads on one line each: wrapped, the block's three rows leave them too little height.
    for (int c = 0; c < 2; ++c) {
        auto* l = Columna(15 + c, c == 0 ? "Importe/Valoración_" : "Retención/Ing a cta_", fraAct);
        l->setWordWrap(false);
        // Takes back the three lines of height that Columna reserves for wrapped heads.
        l->setMinimumHeight(0);
        capaAct->addWidget(l, 0, 1 + c);
    }
    const char* const actividades[] = {"Retribuciones dinerarias o en especie de actividades profesionales_",
                                       "Retribuciones dinerarias  o en especie de actividades agricolas y _",
                                       "Otras actividades economicas_"};
    // Rows take boxes in pairs, amount then withholding: 49 and 50, 51 and 52, 53 and 54.
    for (int f = 0; f < 3; ++f) {
        // On one line: a wrapped row label here squeezes the column heads above it.
        auto* l = Fila(15 + f, actividades[f], fraAct);
        l->setWordWrap(false);
        capaAct->addWidget(l, 1 + f, 0);
        Importes(capaAct, 1 + f, 1, 2, fraAct);
    }
    capaAct->setColumnStretch(0, 1);

    auto [fraPre, capaPre] = Marco(7, "PREMIOS(juegos,concursos,rifas o combinaciones aleatorias)_");
    capaPre->addWidget(Columna(17, "Importe/Valoración_", fraPre), 0, 1);
    capaPre->addWidget(Columna(18, "Retención/Ing a cta_", fraPre), 0, 2);
    const char* const premios[] = {"Premios dinerarios_", "Premios en especie_"};
    // The last boxes: 55 and 56 in money, 57 and 58 in kind.
    for (int f = 0; f < 2; ++f) {
        capaPre->addWidget(Fila(18 + f, premios[f], fraPre), 1 + f, 0);
        Importes(capaPre, 1 + f, 1, 2, fraPre);
    }
    capaPre->setColumnStretch(0, 1);
    // The blocks make 10 + 12 + 14 + 3 + 8 + 2 + 6 + 4 = 59 boxes. A block changed without
    // intCAJAS stops the window from being built, instead of leaving indexes that no longer match.
    if (intCaja != intCAJAS) throw std::logic_error("F_MK4R: boxes");

    auto* lblTrabajo = new QLabel(QStringLiteral("RENDIMIENTOS DE TRABAJO_"), this);
    lblTrabajo->setObjectName(QStringLiteral("lblSeccion"));
    lblTrabajo->setProperty("Index", 0);
    QFont fSeccion = lblTrabajo->font();
    fSeccion.setBold(true);
    lblTrabajo->setFont(fSeccion);

    const char* const botones[] = {"&Aceptar", "&Cancelar", "&Imprimir certificado"};
    for (int i = 0; i < 3; ++i) {
        cmd[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(botones[i]), this);
        cmd[static_cast<size_t>(i)]->setObjectName(QStringLiteral("cmd"));
        cmd[static_cast<size_t>(i)]->setProperty("Index", i);
        cmd[static_cast<size_t>(i)]->setAutoDefault(false);
        connect(cmd[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // Follows the buttons' order on screen, which differs from the order of their creation.
    setTabOrder(cmd[intCMD_IMPRIMIR], cmd[intCMD_ACEPTAR]);
    setTabOrder(cmd[intCMD_ACEPTAR], cmd[intCMD_CANCELAR]);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(lblTrabajo);
    izquierda->addWidget(fraDin);
    izquierda->addWidget(fraEsp);
    izquierda->addWidget(fraExe);
    izquierda->addStretch(1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fraAtr);
    derecha->addWidget(fraGas);
    derecha->addWidget(fraAct);
    derecha->addWidget(fraPre);
    derecha->addStretch(1);
    auto* bloques = new QHBoxLayout;
    bloques->addLayout(izquierda, 1);
    bloques->addLayout(derecha, 1);
    auto* filaBotones = new QHBoxLayout;
    filaBotones->addStretch(1);
    filaBotones->addWidget(cmd[intCMD_IMPRIMIR]);
    filaBotones->addWidget(cmd[intCMD_ACEPTAR]);
    filaBotones->addWidget(cmd[intCMD_CANCELAR]);
    auto* capa = new QVBoxLayout(this);
    // Never smaller than its blocks need, whatever the captions of the language take.
    capa->setSizeConstraint(QLayout::SetMinimumSize);
    capa->setContentsMargins(8, 8, 8, 8);
    capa->setSpacing(6);
    capa->addWidget(fraId);
    capa->addLayout(bloques, 1);
    capa->addLayout(filaBotones);
}

// Loads on the first show and not in the constructor, which leaves time for Datos and strIdioma to
// be set. adjustSize comes after Form_Load because the definitions may change the captions and so
// the size needed.
void F_MK4R::showEvent(QShowEvent* evento) {
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
        // In the middle of the screen, whoever opened it.
        adjustSize();
        if (const QScreen* s = screen()) {
            const QRect rc = s->availableGeometry();
            move(rc.center() - QPoint(width() / 2, height() / 2));
        }
    }
    // Called last: QDialog places a window over its parent here unless it has already been moved.
    QDialog::showEvent(evento);
}

// An error while applying the definitions is told and the load goes on, so the data is still
// computed and shown. CalcularDatos works on Datos itself and comes before MEM_PAN, which would
// otherwise fill the boxes without the computed amounts.
void F_MK4R::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    try {
        if (!goGestorPantallas || !goGestorObjetos) throw std::runtime_error(strERR_SIN_OBJETO.toStdString());
        if (const auto def = goGestorPantallas->Definicion(strNombre))
            def->booInicializarPantalla(*this, strIdioma, false);
        goGestorPantallas->InicializarInterfaz(*this, *goGestorObjetos, strNombre, strIdioma);
        for (const auto& [szObjeto, szPropiedad] : IDENTIFICACION)
            HabilitarControl(QString::fromLatin1(szObjeto), QString::fromLatin1(szPropiedad), false);
        // The computed amounts.
        Coleccion propiedades;
        // The tag, not this code, decides which amounts are closed to the user: one containing
        // PROTEGIDO, in capitals or not, disables the box.
        goGestorObjetos->ObtenerListaPropiedades(strDEC_K4R, propiedades);
        for (const Variante& p : propiedades) {
            const QString strPropiedad = p.strValor();
            if (goGestorObjetos->strTag(strDEC_K4R, strPropiedad).contains(u"PROTEGIDO", Qt::CaseInsensitive))
                HabilitarControl(strDEC_K4R, strPropiedad, false);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    CalcularDatos(Datos);
    MEM_PAN(Datos);
    // The first box the user may change.
    for (ctlTextBox* c : txt)
        if (c->isEnabled()) {
            // Comes after all the disabling, because isEnabled() decides the choice; later boxes
            // are left alone.
            c->setFocus(Qt::OtherFocusReason);
            break;
        }
}

// Fills the boxes from a set. m_booCargando is up meanwhile, so the changes made here aren't taken
// for edits and txt_LostFocus stays idle. Both flags are set after the catch, so a failed fill
// also releases the window. booModificado therefore means edited since the last fill, not since
// opening.
void F_MK4R::MEM_PAN(const Coleccion& p_Datos) {
    m_booCargando = true;
    try {
        if (!goGestorPantallas || !goGestorObjetos) throw std::runtime_error(strERR_SIN_OBJETO.toStdString());
        if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
            interfaz->booMEM_PAN(*this, p_Datos, *goGestorObjetos, strIdioma);
        // The provinces as the recipient and withholder windows show them, in the window's language.
        for (const QString& strObjeto : {strPERCEPTOR, strRETENEDOR})
            if (const auto rec = Registro(p_Datos, strObjeto))
                ApoyoVentanas::ProvinciaEnIdioma(*this, strNombre, strObjeto, *rec, strIdioma);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("MEM->PAN"));
    }
    m_booCargando = false;
    booModificado = false;
}

// Builds a set from the boxes and leaves the certificate record in Datos as it was. The order
// counts: the new record and the two persons go in first, the boxes are read over them, and
// CalcularDatos runs last, even after an error. Errors are told here and not passed on, so
// cmd_Click checks the result.
void F_MK4R::PAN_MEM(Coleccion& p_Datos) {
    try {
        if (!goGestorPantallas || !goGestorObjetos) throw std::runtime_error(strERR_SIN_OBJETO.toStdString());
        auto dec = std::make_shared<Coleccion>();
        m_MK4R->booNUEVO(*dec);
        Poner(p_Datos, strDEC_K4R, dec);
        // The persons' boxes are read-only, so their records come from Datos; one that is absent
        // is left out.
        if (const auto ret = Registro(Datos, strRETENEDOR)) Poner(p_Datos, strRETENEDOR, ret);
        if (const auto per = Registro(Datos, strPERCEPTOR)) Poner(p_Datos, strPERCEPTOR, per);
        if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
            interfaz->booPAN_MEM(*this, p_Datos, *goGestorObjetos, strIdioma);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("PAN->MEM"));
    }
    CalcularDatos(p_Datos);
}

// Completes a set in place. It runs again at each edit, and may: NOMBRE_REP is only read, so
// copying it to NOMBRE a second time gives the same name.
void F_MK4R::CalcularDatos(Coleccion& p_Datos) {
    try {
        if (const auto per = Registro(p_Datos, strPERCEPTOR)) {
            // A recipient with a representation code keeps its name in NOMBRE_REP.
            const QString strCodRep = strLeer(strPERCEPTOR, QStringLiteral("COD_REP"), *per);
            // A text comparison: code 1 takes the name from NOMBRE_REP, while 0 or an empty code
            // keeps NOMBRE.
            if (booTextoMayor(strCodRep, QStringLiteral("0")))
                booAsignar(strPERCEPTOR, QStringLiteral("NOMBRE"),
                           Variante(strLeer(strPERCEPTOR, QStringLiteral("NOMBRE_REP"), *per)), *per);
        }
        // A set without a certificate record, as PAN_MEM leaves after an early error, isn't
        // computed.
        if (Registro(p_Datos, strDEC_K4R)) m_MK4R->Calcular(p_Datos);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Calcular"));
    }
}

void F_MK4R::HabilitarControl(const QString& p_strObjeto, const QString& p_strPropiedad,
                              bool p_booHabilitar) {
    if (!goGestorPantallas) return;
    if (p_booHabilitar)
        goGestorPantallas->Habilitar(p_strObjeto, p_strPropiedad, *this, strNombre);
    else
        goGestorPantallas->DesHabilitar(p_strObjeto, p_strPropiedad, *this, strNombre);
}

// Brings the computed amounts up to date when an edited box is left. It does nothing while the
// boxes are being filled, when nothing was edited, or during a button's work, where cmd_Click
// reads the boxes itself. MEM_PAN clears booModificado, so tabbing on through unchanged boxes
// costs nothing.
void F_MK4R::txt_LostFocus() {
    try {
        if (m_booCargando || !booModificado || m_booEnAccion) return;
        // The screen shows the certificate as it would be saved; Datos keeps what it had at load.
        Coleccion set;
        PAN_MEM(set);
        MEM_PAN(set);
    } catch (const std::exception&) {
        // The edit handlers ignore their errors.
    }
}

// Accept, print and cancel share this path. Save and print both start from a set freshly read from
// the boxes and both need booValidar to agree; cancel skips this. The result is left in
// booAceptar, which this method makes true only after a successful save.
void F_MK4R::cmd_Click(int p_intIndice) {
    // The focus-loss rule of the box being left finishes first.
    QCoreApplication::processEvents();
    // Tested after processEvents(), which can deliver another click; one that arrives while an
    // action is at work, say with a message open, ends here.
    if (m_booEnAccion) return;
    booAceptar = false;
    if (p_intIndice == intCMD_CANCELAR) {
        reject();
        return;
    }
    m_booEnAccion = true;
    // Closing waits until the try is over and m_booEnAccion is down again.
    bool booCerrar = false;
    try {
        Coleccion set;
        PAN_MEM(set);
        // PAN_MEM tells its errors but doesn't throw them, so a missing record is the sign that it
        // failed early.
        if (!Registro(set, strDEC_K4R)) throw std::runtime_error(strERR_SIN_OBJETO.toStdString());
        QString strProp;
        if (!m_MK4R->booValidar(set, strProp, strIdioma)) {
            // booValidar may name the property at fault; its box gets the focus and the window
            // stays open. An empty name moves nothing.
            strProp = T::Trim(strProp);
            if (!strProp.isEmpty() && goGestorPantallas)
                goGestorPantallas->Enfocar(strDEC_K4R, strProp, *this, strNombre);
        } else if (p_intIndice == intCMD_ACEPTAR) {
            // If saving returns false the window stays open with its boxes as they were.
            if (m_MK4R->booMEM_BAS(set, booAlta, strIdioma)) {
                booAceptar = true;
                booCerrar = true;
            }
        } else if (p_intIndice == intCMD_IMPRIMIR) {
            // Printed as shown, not saved; the window stays open. Where its PDF went is told after.
            ClsPresentacion presentacion;
            presentacion.strIdioma = strIdioma;
            bool booRefresh = false;
            BFG_IMP::booImprimirConAvisoPDF(
                [&] { return presentacion.booRealizarPresentacionMK4R(set, QStringLiteral("I"), booRefresh); },
                QString(), false, strIdioma);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Acción"));
        booAceptar = false;
        booCerrar = false;
    }
    m_booEnAccion = false;
    if (booCerrar) accept();
}

} // namespace PAZ83
