// The shell's command that opens the submitter window under the submitter's lock.
#include "Dialogos.h"
#include "F_PRESENTADOR.h"
#include "PAZ83_MAIN.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "Variante.h"
#include "clsGestorRed.h"
#include "clsPresentador.h"
#include "clsgestorObjetos.h"

#include <QApplication>

#include <exception>
#include <memory>

namespace PAZ83 {

void DatosPresentador(const QString& p_strIdioma) {
    const QString strTitulo = QStringLiteral("Datos Presentador");
    const QString strPRESENTADOR = QStringLiteral("PRESENTADOR");
    auto Informar = [&](const QString& strTexto) {
        Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Informacion, strTitulo);
    };
    try {
        if (!goGestorObjetos || !goGestorRed) {
            Informar(QStringLiteral("Variable de tipo Object o de bloque With no establecida"));
            return;
        }
        clsPresentador objPresentador;
        auto rec = std::make_shared<Plataforma::Coleccion>();
        // No submitter yet leaves a new record at its defaults.
        objPresentador.booBAS_MEM(*rec);
        QString strNif;
        goGestorObjetos->RecuperarValor(strPRESENTADOR, QStringLiteral("NIF"), strNif, *rec);
        // Before the first submitter exists its lock has no NIF: two workstations must not both
        // record one, each overwriting the other's.
        if (!goGestorRed->booBloquear(strPRESENTADOR, Plataforma::Texto::Trim(strNif))) {
            Plataforma::MsgBox(
                goGestorRed->strMotivoRechazo(ObtenerMensaje(QStringLiteral("PAN"), 8, p_strIdioma)),
                Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion, gstrTITULO);
            return;
        }
        {
            F_PRESENTADOR frm(QApplication::activeWindow());
            frm.strIdioma = p_strIdioma;
            frm.Datos.booAgregar(Plataforma::Variante(rec), strPRESENTADOR);
            frm.exec();
            QCoreApplication::processEvents();
        }
        goGestorRed->Desbloquear(strPRESENTADOR, QString());
    } catch (const std::exception& e) {
        Informar(QString::fromUtf8(e.what()));
        if (goGestorRed) goGestorRed->Desbloquear(strPRESENTADOR, QString());
    }
}

} // namespace PAZ83
