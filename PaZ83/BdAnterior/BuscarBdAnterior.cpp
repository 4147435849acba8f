/*
 * Finds the database of the previous year's program, from which data can be recovered, and checks
 * that a file can serve for it. The search first tries the program codes through the family
 * settings file and asks the user only when that yields nothing. A path chosen by hand goes
 * through booComprobarBdAnterior, whose reason is shown before the dialog opens again. The search
 * uses up colCodigos as it goes, so a second call on the same object doesn't see the codes already
 * tried.
 */
#include "BuscarBdAnterior.h"

#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "Dialogos.h"
#include "F_BUSCAR_BD.h"
#include "MotorBD.h"
#include "PAZ83_MAIN.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace PAZ83 {

// Goes from the cheapest test to the dearest: file, header, opening, tables, key columns. It stops
// at the first fault and leaves the reason in strMotivo, which stays empty on success.
bool booComprobarBdAnterior(const QString& strRuta, QString& strMotivo) {
    strMotivo.clear();
    const QFileInfo fi(strRuta.trimmed());
    if (strRuta.trimmed().isEmpty() || !fi.isFile()) {
        strMotivo = QStringLiteral("No existe el fichero.");
        return false;
    }
    // Every SQLite database begins with this header; anything else is no database of ours,
    // and is refused before the engine reads it.
    {
        // The inner block closes this handle before the engine opens the same file.
        QFile f(fi.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly)) {
            strMotivo = QStringLiteral("No se puede leer el fichero.");
            return false;
        }
        // The length is given because the header's sixteenth byte is a null, which a plain text
        // conversion would drop. A file shorter than 16 bytes yields fewer and so differs too.
        if (f.read(16) != QByteArray("SQLite format 3\0", 16)) {
            strMotivo = QStringLiteral("El fichero no es una base de datos.");
            return false;
        }
    }

    ZJ05_GESBAS::MotorBD motor;
    ZJ05_GESBAS::ErrorBD error;
    const std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb =
        motor.AbrirBaseDatos(fi.absoluteFilePath(), false, true, error);
    if (!dtb) {
        strMotivo = QStringLiteral("No se puede abrir la base de datos: ") + error.strDescripcion;
        return false;
    }
    // The tables of the recovery and the columns that identify their rows.
    struct Tabla {
        const char* szNombre;
        QStringList claves;
    };
    const Tabla tablas[] = {
        {"PERSONAS", {QStringLiteral("NIF")}},
        {"PRESENTADOR", {QStringLiteral("NIF")}},
        {"RETENEDOR", {QStringLiteral("NIF")}},
        {"PERCEPTOR", {QStringLiteral("NIF_RET"), QStringLiteral("NIF")}},
    };
    // From here on faults leave the loop with break, not return, so that the database is closed on
    // every path.
    bool booBien = true;
    for (const Tabla& t : tablas) {
        const QString strTabla = QString::fromLatin1(t.szNombre);
        ZJ05_GESBAS::BaseDatos::TipoObjeto tipo = ZJ05_GESBAS::BaseDatos::TipoObjeto::Ninguno;
        QStringList campos;
        if (!dtb->booBuscarObjeto(strTabla, tipo, error)) {
            strMotivo = QStringLiteral("No se puede leer la base de datos: ") + error.strDescripcion;
            booBien = false;
            break;
        }
        // A view or other object of that name is refused as well as a missing one.
        if (tipo != ZJ05_GESBAS::BaseDatos::TipoObjeto::Tabla) {
            strMotivo = QStringLiteral("No tiene la tabla ") + strTabla + QStringLiteral(".");
            booBien = false;
            break;
        }
        if (!dtb->booCamposDe(strTabla, campos, error)) {
            strMotivo = QStringLiteral("No se puede leer la base de datos: ") + error.strDescripcion;
            booBien = false;
            break;
        }
        for (const QString& strClave : t.claves) {
            // Case is ignored, as SQLite does with column names.
            if (!campos.contains(strClave, Qt::CaseInsensitive)) {
                strMotivo = QStringLiteral("La tabla ") + strTabla + QStringLiteral(" no tiene la columna ") +
                            strClave + QStringLiteral(".");
                booBien = false;
                break;
            }
        }
        // The break above leaves only the column loop. Without this one the next table would be
        // read and could overwrite the reason.
        if (!booBien) break;
    }
    dtb->Cerrar();
    return booBien;
}

QString clsObtenerBdAnterior::strRutaBdPrograma(const QString& strCodigo) const {
    const QString strCarpeta = BFG_FINI::strCarpetaProgramaAnterior(strCodigo, StrFicheroINI);
    // An empty path tells the caller that the code has no folder; composing one anyway would give
    // a path without its folder.
    if (strCarpeta.trimmed().isEmpty()) return {};
    return BFG_FIC::strComponerRuta(strCarpeta, strBaseDatosEscritura);
}

bool clsObtenerBdAnterior::booObtenerBdEjAnterior(QString& p_strBD) {
    p_strBD.clear();
    QString strEncontrada;

    // 1. Without asking: the first code that the family settings file lists decides.
    while (!colCodigos.booVacia()) {
        const QString strCodigo = colCodigos.Item(1).strCStr();
        // Removing the code before any test guarantees that the loop ends.
        colCodigos.booQuitar(1);
        QString strRuta = strRutaBdPrograma(strCodigo);
        // Only codes without a folder are passed over. If the first has none and the second has
        // one, the second decides.
        if (strRuta.trimmed().isEmpty()) continue;
        if (BFG_FIC::booExisteFichero(strRuta) && booValidarBdAnterior(strRuta)) strEncontrada = strRuta;
        // Leaves the loop even if the file is missing or not valid, so later codes are not tried.
        break;
    }

    // 2. By hand, when the user wants to.
    if (strEncontrada.trimmed().isEmpty() && !booOmitirPregunta) {
        // Reached only with nothing found and booOmitirPregunta off; with it on, the function
        // returns false without a dialog.
        const Plataforma::RespuestaDialogo respuesta = Plataforma::MsgBox(
            Plataforma::strEnIdioma(
                QString::fromUtf8("No se ha encontrado la instalación del programa del ejercicio anterior.\n"
                                  "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?"),
                QString::fromUtf8("Ez da aurkitu aurreko ekitaldiko programaren instalazioa.\n"
                                  "Hala ere, aurreko ekitaldiko datuak berreskuratzen saiatu nahi duzu?")),
            Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Pregunta, gstrTITULO);
        if (respuesta == Plataforma::RespuestaDialogo::Si) {
            QString strPropuesta = BFG_FIC::strComponerRuta(strRutaInstalacionDefecto, strBaseDatosEscritura);
            // Repeats until the user cancels or picks a database that passes the check.
            for (;;) {
                F_BUSCAR_BD frm(pVentanaPadre);
                frm.booRecuperarAñoAnterior = true;
                frm.strAplicacion = strTituloAplicacion;
                frm.strBDE = strPropuesta;
                frm.exec();
                if (!frm.booAceptado) {
                    strEncontrada.clear();
                    break;
                }
                // Keeps the user's choice, so after a refusal the dialog opens on that path and
                // not on the default one.
                strPropuesta = frm.strBDE;
                QString strMotivo;
                if (booComprobarBdAnterior(strPropuesta, strMotivo)) {
                    strEncontrada = strPropuesta;
                    break;
                }
                // The system's sentence, then why.
                Plataforma::MsgBox(
                    QStringLiteral(
                        "La base de datos escogida no corresponde al programa del ejercicio anterior") +
                        QStringLiteral(".\n") + strMotivo,
                    Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                    QStringLiteral("Salverako Tavru Pernosta"));
            }
        }
    }

    p_strBD = strEncontrada;
    return !p_strBD.isEmpty();
}

} // namespace PAZ83
