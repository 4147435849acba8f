#include "F_IMPORTAR.h"

#include "Dialogos.h"
#include "clsGesImportacion.h"

#include <QShowEvent>

namespace ZJ05_GESIMPORTACION {

F_IMPORTAR::F_IMPORTAR(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_IMPORTAR"));
    setModal(false);
}

F_IMPORTAR::~F_IMPORTAR() = default;

void F_IMPORTAR::showEvent(QShowEvent* event) {
    if (!m_booCargado && !event->spontaneous()) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_IMPORTAR::Form_Load() {
    if (objGesImportacion != nullptr && objGesImportacion->objGestorMensajes())
        objGesImportacion->objGestorMensajes()->CargarMensajes(*this, QStringLiteral("M_CAPTION"));
}

void F_IMPORTAR::done(int r) {
    m_booActivo = false;
    QDialog::done(r);
}

int32_t F_IMPORTAR::MensajeSiNo(const QString& p_strMensaje) {
    const Plataforma::RespuestaDialogo respuesta = Plataforma::MsgBox(
        p_strMensaje, Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Pregunta, windowTitle());
    return respuesta == Plataforma::RespuestaDialogo::Si ? 6 : 7;
}

} // namespace ZJ05_GESIMPORTACION
