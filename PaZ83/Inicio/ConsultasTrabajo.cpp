#include "ConsultasTrabajo.h"

#include "Dialogos.h"
#include "VistasBD.h"

#include <QDir>
#include <QFile>

namespace PAZ83 {

QString strGuionConsultasTrabajo() {
    QString strGuion;
    const QDir carpeta(QStringLiteral(":/PAZ83W05"));
    for (const QString& strNombre : carpeta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(carpeta.filePath(strNombre));
        if (!f.open(QIODevice::ReadOnly)) continue;
        strGuion += QString::fromUtf8(f.readAll()) + u'\n';
    }
    return strGuion;
}

bool booAsegurarConsultasTrabajo(ZJ05_GESBAS::BaseDatos& dtb) {
    ZJ05_GESBAS::ErrorBD error;
    std::vector<ZJ05_GESBAS::DefinicionVista> vistas;
    int32_t lngCambiadas = 0;
    if (ZJ05_GESBAS::booLeerVistas(strGuionConsultasTrabajo(), vistas, error) &&
        dtb.booAsegurarVistas(vistas, lngCambiadas, error))
        return true;
    Plataforma::MsgBox(
        QString::fromUtf8("No se han podido crear las consultas almacenadas de la base de datos '") +
            QDir::toNativeSeparators(dtb.strRuta()) + QStringLiteral("': ") + error.strDescripcion,
        Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
        QStringLiteral("Consultas de la base de datos"));
    return false;
}

} // namespace PAZ83
