/*
 * Builds a dialog about the guarantee offered when asking to suspend an act, and moves its four
 * check boxes and its amount to and from an appeal object. PasarClase must come first: without an
 * appeal, loading, the amount's focus handler and Accept do nothing. Loading shows the stored
 * values; Accept gathers the boxes into a new record, validates it and stores it through one
 * connection. Which box holds which value is settled by the screen manager's interface, so no
 * property is named here.
 */
#include "F_SOL_SUSPENSION.h"
#include "Twips.h"

#include "clsDocumentoDA.h"
#include "clsInterfazPantalla.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;

F_SOL_SUSPENSION::F_SOL_SUSPENSION(clsEjecucion& p_Ejecucion, QWidget* parent)
    : VentanaDA(p_Ejecucion, QStringLiteral("F_SOL_SUSPENSION"), 8835, 5010, true, parent) {
    setWindowTitle(QString::fromUtf8("Solicitud de Suspensión_"));
    // 120 twips taller than designed: the last note takes three lines in Basque.
    QGroupBox* fra = Marco(this, QStringLiteral("fra"), 0, 120, 0, 8655, 4335);
    // For texts of several lines: they wrap and start at the top of their area, so the height
    // given must hold all the lines.
    auto Texto = [&](int i, const char* texto, int32_t x, int32_t y, int32_t w, int32_t h) {
        QLabel* l = Etiqueta(fra, QStringLiteral("lbl"), i, QString::fromUtf8(texto), x, y, w, h);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    Texto(0,
          "En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN del acto administrativo que se impugna, "
          "cumplimente la siguiente información correspondiente a la GARANTIA que se aporta:_",
          240, 240, 8295, 615);
    // Caption, top and control index go together by position, so both arrays must keep the same
    // order and length.
    const char* casillas[] = {"Depósito en dinero efectivo o valores públicos en la Tesorería Quendal._",
                              "Aval ó fianza de carácter solidaria prestado por una entidad de crédito ó "
                              "Sociedad de Garantía Recíproca._",
                              "Fianza personal y solidaria._", "Seguro de caución._"};
    const int32_t arribas[] = {840, 1200, 1680, 2040};
    // The second caption gets 375 twips of height instead of 255; from 1200 it ends at 1575, clear
    // of the third at 1680.
    for (int i = 0; i < 4; ++i)
        // As wide as the frame allows: a check box does not break its text.
        Casilla(fra, QStringLiteral("chk"), i, QString::fromUtf8(casillas[i]), 480, arribas[i], 8055,
                i == 1 ? 375 : 255);
    // The note in its frame of four lines.
    auto Linea = [&](int32_t x, int32_t y, int32_t w, int32_t h, bool booHorizontal) {
        // A thickness of 15 twips could come out as zero pixels, hence the minimum of one, which
        // keeps the line visible.
        auto* l = new QFrame(fra);
        l->setFrameShape(booHorizontal ? QFrame::HLine : QFrame::VLine);
        l->setGeometry(Plataforma::Px(x), Plataforma::Px(y), std::max(Plataforma::Px(w), 1),
                       std::max(Plataforma::Px(h), 1));
    };
    // The sides meet at the corners: the right one stands at 360 + 5640 = 6000, and both run from
    // 2520 to 3020, just past the lower line at 3000.
    Linea(360, 2520, 5640, 15, true);
    Linea(360, 3000, 5640, 15, true);
    Linea(360, 2520, 15, 500, false);
    Linea(6000, 2520, 15, 500, false);
    Texto(1, "NOTA: No olvide adjuntar el justificante de la garantía constituida._", 720, 2640, 5295, 375);
    QLabel* importe = Etiqueta(fra, QStringLiteral("lbl"), 2, QStringLiteral("Importe garantizado:_"), 240,
                               3240, 2160, 255);
    importe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    importe->setBuddy(Caja(fra, QStringLiteral("txt"), 0, 2400, 3255, 1575, 195));
    Texto(
        3,
        "NO será necesario aportar garantía para suspender el procedimiento en los supuestos detallados en "
        "el "
        "artículo 11.2 del Decreto Quendal 200/2002 por el que se regula el recurso de reposición previo al "
        "económico-administrativo_",
        240, 3570, 8295, 735);
    auto* aceptar = Boton(this, QStringLiteral("cmd"), 0, QStringLiteral("Aceptar_"), 6210, 4440, 1215, 495);
    auto* cancelar =
        Boton(this, QStringLiteral("cmd"), 1, QStringLiteral("Cancelar_"), 7440, 4440, 1215, 495);
    connect(aceptar, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(cancelar, &QPushButton::clicked, this, [this] { cmd_Click(1); });
    // Searches by object name, so it has to come after the amount box is created.
    for (auto* caja : findChildren<PAZ83::ctlTextBox*>(QStringLiteral("txt")))
        connect(caja, &PAZ83::ctlTextBox::LostFocus, this, [this] {
            // Leaving the box sends the screen through a new record and back, so the amount is
            // shown as the interface writes it. Nothing is stored. Exceptions are held here
            // because Qt does not support them leaving a slot.
            if (!m_objRecurso) return;
            try {
                Coleccion valores;
                PAN_MEM(valores);
                MEM_PAN(valores);
            } catch (...) {
            }
        });
}

// Only the address is kept; the appeal must stay alive while the dialog is in use.
void F_SOL_SUSPENSION::PasarClase(clsDocumentoDA& objRecurso) {
    Protegido(QStringLiteral("Pasar Clase"), [&] { m_objRecurso = &objRecurso; });
}

// The screen is initialised before the values are shown, and the values come straight from the
// appeal's stored data.
void F_SOL_SUSPENSION::Form_Load() {
    if (!m_objRecurso) return;
    Protegido(QStringLiteral("Form load"), [&] {
        InicializarPantalla(m_strPantalla, true);
        Coleccion valores;
        m_objRecurso->booBAS_MEM(m_run, valores);
        MEM_PAN(valores);
    });
}

// Callers find the record under "RECURSO", so the name here and in cmd_Click must agree. If the
// screen has no interface, the record stays as booNuevo left it.
void F_SOL_SUSPENSION::PAN_MEM(Coleccion& colValores) {
    Protegido(QStringLiteral("(Solicitud)PAN->MEM"), [&] {
        auto rec = Coleccion::Nueva();
        m_objRecurso->booNuevo(m_run, *rec);
        colValores.booAgregar(Variante(rec), QStringLiteral("RECURSO"));
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_strPantalla))
            interfaz->booPAN_MEM(*this, colValores, *m_run.goGestorObjetos, strIdioma);
    });
}

// Serves both the first load and the refresh after leaving the amount box, so it must depend on
// nothing but the values passed in.
void F_SOL_SUSPENSION::MEM_PAN(Coleccion& colValores) {
    Protegido(QStringLiteral("(Solicitud)MEM->PAN"), [&] {
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_strPantalla))
            interfaz->booMEM_PAN(*this, colValores, *m_run.goGestorObjetos, strIdioma);
    });
}

void F_SOL_SUSPENSION::cmd_Click(int intIndice) {
    // Any index but 0 cancels, without touching the appeal.
    if (intIndice != 0) {
        reject();
        return;
    }
    if (!m_objRecurso) return;
    // Stays false if validation or storing fails, and then the dialog remains open with its boxes
    // unchanged.
    bool booCerrar = false;
    Protegido(QStringLiteral("cmd_click"), [&] {
        Coleccion valores;
        PAN_MEM(valores);
        const auto rec = valores.Item(QStringLiteral("RECURSO")).colValor();
        // The screen's name goes along with the record, as in the persons dialog, and storing is
        // not tried unless this succeeds.
        if (!rec || !m_objRecurso->booValidar(m_run, *rec, strIdioma, this, m_strPantalla)) return;
        if (!m_objRecurso->booMEM_BAS(m_run, valores, strIdioma, QStringLiteral("RECURSO_SOLICITUD"), booAlta,
                                      false))
            return;
        // Set only after the store succeeded, so a cancelled or failed dialog does not report
        // acceptance.
        booAceptar = true;
        booCerrar = true;
    });
    if (booCerrar) accept();
}

} // namespace DAZJ05
