/*
 * Each database is checked against a template read from an SQL script in the program's resources.
 * The path runs from the enum value through Plantilla, which loads the script on first use and
 * keeps it for the rest of the run, to booComprobarDiseño, which compares.
 */
#include "ConsultasTrabajo.h"

#include "Dialogos.h"
#include "clsInterfazAlmacDAO36.h"

namespace PAZ83 {

namespace {

// A script that fails to load shows its error and still hands back the object, so callers need no
// error path of their own.
ZJ05_GESBAS::PlantillaBD CargarPlantilla(const char* szNombre) {
    ZJ05_GESBAS::PlantillaBD plantilla;
    ZJ05_GESBAS::ErrorBD error;
    if (!plantilla.booCargarFichero(QStringLiteral(":/esquemas/%1.sql").arg(QLatin1StringView(szNombre)),
                                    error))
        Plataforma::MsgBox(error.strDescripcion, Plataforma::BotonesDialogo::Aceptar,
                           Plataforma::IconoDialogo::Critico, ZJ05_GESBAS::strTituloDiseño());
    return plantilla;
}

} // namespace

// Each case has its own static, so asking for one template never loads the others, and a failed
// load is not tried again.
const ZJ05_GESBAS::PlantillaBD& Plantilla(BaseDatosPrograma bd) {
    switch (bd) {
    case BaseDatosPrograma::Lectura: {
        static const ZJ05_GESBAS::PlantillaBD p = CargarPlantilla("PAZ83R05");
        return p;
    }
    case BaseDatosPrograma::Bloqueos: {
        static const ZJ05_GESBAS::PlantillaBD p = CargarPlantilla("PAZ83N05");
        return p;
    }
    case BaseDatosPrograma::Trabajo:
        break;
    }
    // Trabajo arrives here through its break, which leaves no path without a return value.
    static const ZJ05_GESBAS::PlantillaBD p = CargarPlantilla("PAZ83W05");
    return p;
}

bool booComprobarDiseñoPrograma(ZJ05_GESBAS::BaseDatos& dtb, BaseDatosPrograma bd, const QString& strIdioma) {
    const QStringList aparte =
        bd == BaseDatosPrograma::Trabajo ? QStringList{QStringLiteral("MARCAS_IMPORTACION")} : QStringList{};
    // A later build of the program sharing the working database may have added what cannot change
    // this one's statements; the other databases are the program's alone.
    return ZJ05_GESBAS::clsInterfazAlmacDAO36::booComprobarDiseño(dtb, Plantilla(bd), aparte, strIdioma,
                                                                  bd == BaseDatosPrograma::Trabajo);
}

bool booAsegurarConsultasTrabajo(ZJ05_GESBAS::BaseDatos& dtb) {
    return booComprobarDiseñoPrograma(dtb, BaseDatosPrograma::Trabajo, Plataforma::strIdiomaDialogos());
}

} // namespace PAZ83
