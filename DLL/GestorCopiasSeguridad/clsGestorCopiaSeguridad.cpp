/*
 * Saves the registered working files into one backup file and restores such a file over the
 * working database, asking the user for the file name in both cases. A backup compresses each
 * registered file into a shared body file, writes the result under a temporary name, checks it and
 * renames it into place. A restore reads the headers, accepts a single registered database,
 * unpacks it into a temporary folder, checks it, lets the user look at its contents, and then
 * either converts its data or replaces the whole file. Both directions share the list of
 * registered files, the list of headers and the work folder, so files must be registered and the
 * folder set before either run.
 */
#include "clsGestorCopiaSeguridad.h"

#include "BFG_FIC_CS.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "ClsConversionBD.h"
#include "ClsLLamarInforme.h"
#include "ComprobarBaseDatos.h"
#include "Dialogos.h"
#include "FicherosDLLExt.h"
#include "F_ELEGIR.h"
#include "F_GUARDAR.h"
#include "MensajesCS.h"
#include "MotorBD.h"
#include "PlantillaBD.h"
#include "Texto.h"
#include "clsBDPreparada.h"
#include "clsCompresorPkware.h"
#include "clsFicTemporal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZJ05_GESCS {

namespace {

namespace T = Plataforma::Texto;
using ZJ05_GESPRE::B_Ventanas::RelojDeArena;

// The restore empties this folder when it starts and removes it when it ends, so nothing worth
// keeping may be placed in it.
const QString strCARPETA_TEMPORAL = QStringLiteral("_TmpCs");

using ZJ05_GESPRE::B_Ventanas::MostrarInformacion;

void BorrarFichero(const QString& strRuta) {
    // An empty path is skipped, which lets the cleanup at the end of booSalvar run whatever step
    // was reached.
    if (!strRuta.isEmpty()) ::unlink(QFile::encodeName(strRuta).constData());
}

qint64 lngTamaño(const QString& strRuta) {
    return QFileInfo(strRuta).size();
}

bool booEsCarpetaReal(const QString& strRuta) {
    struct stat st {};
    // lstat does not follow links, so a link to a folder is not taken for a folder here.
    return ::lstat(QFile::encodeName(strRuta).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A database file written in WAL mode is read as one of the rollback journal (the two bytes of
// its header that tell the mode): its pages are the same, and opening it makes no "-wal" or
// "-shm" file beside it. Only for the library's own copy of the file.
bool booSinModoWAL(const QString& strRuta) {
    QFile f(strRuta);
    // False means only that the file could not be opened or rewritten; whether it is a sound
    // database is decided later by booComprobarFichero.
    if (!f.open(QIODevice::ReadWrite)) return false;
    const QByteArray cabecera = f.read(100);
    // A short file, one without the SQLite signature, or one whose two version bytes are not both
    // 2 is left untouched and passes.
    if (cabecera.size() < 100 || !cabecera.startsWith(QByteArrayLiteral("SQLite format 3\0")) ||
        cabecera.at(18) != 2 || cabecera.at(19) != 2)
        return true;
    // Both bytes, the write version at 18 and the read version at 19, go from 2 to 1 together, and
    // the flush hands them to the system before the engine opens the file.
    return f.seek(18) && f.write("\x01\x01", 2) == 2 && f.flush();
}

// The working database's own definitions of the stored queries the report shows.
std::vector<ZJ05_GESBAS::DefinicionVista> DefinicionesConsultas(const QString& strBD,
                                                                const Plataforma::Coleccion& consultas) {
    std::vector<ZJ05_GESBAS::DefinicionVista> r;
    ZJ05_GESBAS::ErrorBD error;
    // Opened shared and read-only, because the definitions are only read here.
    const auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strBD, false, true, error);
    ZJ05_GESBAS::PlantillaBD diseño;
    // If the database does not open or its design cannot be read, the list comes back empty and no
    // message is shown.
    if (dtb && dtb->booLeerDiseño(diseño, error))
        for (const ZJ05_GESBAS::DefinicionVista& v : diseño.Vistas())
            for (const Plataforma::Variante& c : consultas)
                if (v.strNombre.compare(c.strCStr().trimmed(), Qt::CaseInsensitive) == 0) r.push_back(v);
    if (dtb) dtb->Cerrar();
    return r;
}

} // namespace

// The converter and the query list start as real objects, but the methods below still test them
// for null, and a null converter means that its checks are skipped.
clsGestorCopiaSeguridad::clsGestorCopiaSeguridad()
    : objConversorBD(std::make_shared<ClsConversionBD>()), colConsultas(Plataforma::Coleccion::Nueva()) {}

clsGestorCopiaSeguridad::~clsGestorCopiaSeguridad() = default;

bool clsGestorCopiaSeguridad::booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo) {
    // Neither the existence of the file nor a repeated name is checked here; with duplicates,
    // pRegistrado finds the first one.
    m_colFicheros.push_back({p_strSubRuta, p_strArchivo});
    return true;
}

QString clsGestorCopiaSeguridad::strNombreCopiaDefecto() const {
    // With the model "100" and the year 2020 this gives "Copia Seguridad 100 2020".
    return QStringLiteral("Copia Seguridad ") + strModelo + u' ' + QString::number(intEjercicio);
}

const clsGestorCopiaSeguridad::Fichero* clsGestorCopiaSeguridad::pRegistrado(const QString& strSubRuta,
                                                                             const QString& strNombre) const {
    // Blanks around the names and the case of letters do not matter in the match. The pointer
    // returned points into m_colFicheros, so adding another file can make it invalid.
    for (const Fichero& f : m_colFicheros)
        if (T::Trim(f.strSubRuta).compare(T::Trim(strSubRuta), Qt::CaseInsensitive) == 0 &&
            T::Trim(f.strNombre).compare(T::Trim(strNombre), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString clsGestorCopiaSeguridad::strRutaEnTrabajo(const QString& strSubRuta, const QString& strNombre) const {
    // Backup and restore both build working paths here, so the file that is saved and the file
    // that is replaced are found by the same rule.
    return Plataforma::strResolverMayusculas(
        BFG_FIC::strComponerRuta(strCarpetaTrabajo, BFG_FIC::strComponerRuta(strSubRuta, strNombre)));
}

void clsGestorCopiaSeguridad::MostrarCopiaNoValida(const QString& strFichero) const {
    MostrarInformacion(
        booEspañol()
            ? QString::fromUtf8("El fichero '%1' no es una copia de seguridad válida o está dañado: no se "
                                "recuperará.")
                  .arg(strFichero)
            : QString::fromUtf8("'%1' fitxategia ez da baliozko segurtasun kopia, edo hondatuta dago: ez "
                                "da berreskuratuko.")
                  .arg(strFichero),
        strTituloRestaurar());
}

// A work folder that is empty or relative would make the runs read, unpack and delete in
// whatever folder the program happens to be in.
bool clsGestorCopiaSeguridad::booCarpetaTrabajoValida(const QString& strTitulo) const {
    const QString strCarpeta = Plataforma::strRutaNativa(T::Trim(strCarpetaTrabajo));
    // All three conditions are needed: an empty path, a relative one, and one that is not an
    // existing folder are each refused with the message below.
    if (!strCarpeta.isEmpty() && QDir::isAbsolutePath(strCarpeta) && QFileInfo(strCarpeta).isDir())
        return true;
    MostrarInformacion(
        booEspañol() ? QString::fromUtf8("La carpeta de trabajo '%1' no es válida: debe ser la ruta completa "
                                         "de una carpeta que exista.")
                           .arg(strCarpetaTrabajo)
                     : QString::fromUtf8("'%1' lan-karpeta ez da baliozkoa: dagoen karpeta baten bide osoa "
                                         "izan behar du.")
                           .arg(strCarpetaTrabajo),
        strTitulo);
    return false;
}

// The unpacking folder, a real folder of the work folder: a link of that name is removed (never
// followed), a missing folder is made for the user alone.
bool clsGestorCopiaSeguridad::booPrepararCarpetaTemporal(const QString& strCarpeta) const {
    const QByteArray bytRuta = QFile::encodeName(strCarpeta);
    struct stat st {};
    // A folder already there is accepted with the permissions it has. Any other entry that is not
    // a link, such as a plain file, makes the call fail rather than be deleted.
    if (::lstat(bytRuta.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        if (!S_ISLNK(st.st_mode) || ::unlink(bytRuta.constData()) != 0) return false;
    }
    // mkdir fails if the name has appeared again since the test, so a new link is not accepted in
    // its place.
    return ::mkdir(bytRuta.constData(), 0700) == 0;
}

// ---------------------------------------------------------------------------------------------
// Backup.

bool clsGestorCopiaSeguridad::booSalvar(QString& p_strFichero, bool& p_booCancelado) {
    // Cancelling returns true with p_booCancelado set, so a caller must look at the flag before
    // taking true to mean that a backup exists.
    const QString strTitulo = QStringLiteral("Salvar fichero");
    p_booCancelado = false;
    if (!booCarpetaTrabajoValida(strTitulo)) return false;
    {
        F_GUARDAR frm(QApplication::activeWindow());
        frm.strIdioma = strIdioma;
        frm.strPathDefecto = strCarpetaSeleccionArchivos;
        frm.strArchivoDefecto = strNombreCopiaDefecto();
        frm.exec();
        // Nothing has been created yet when the user cancels here or declines to overwrite below,
        // so both can return without cleaning up.
        if (!frm.booAceptar) {
            p_booCancelado = true;
            return true;
        }
        p_strFichero = frm.strArchivoEscogido();
    }
    if (BFG_FIC::booExisteFichero(p_strFichero)) {
        const bool booEuskera = T::UCase(T::Trim(strIdioma)) == QLatin1StringView("E");
        const auto r =
            Plataforma::MsgBox(booEuskera ? QStringLiteral("Fitxategi hau badago. Gainean idatzi nahi duzu?")
                                          : QString::fromUtf8("El Fichero ya existe ¿Desea sobreescribirlo?"),
                               Plataforma::BotonesDialogo::SiNo, Plataforma::IconoDialogo::Pregunta,
                               QStringLiteral("Darizido Tavru Pernosta"));
        if (r != Plataforma::RespuestaDialogo::Si) {
            p_booCancelado = true;
            return true;
        }
    }

    const RelojDeArena reloj;
    // What the restore would refuse is refused now, while the working data are still there.
    if (pDiseñoTrabajo && objConversorBD) {
        objConversorBD->strIdioma = strIdioma;
        objConversorBD->strBDLectura = strBDLectura;
        for (const Fichero& f : m_colFicheros)
            if (!objConversorBD->booComprobarSalvable(strRutaEnTrabajo(f.strSubRuta, f.strNombre),
                                                      *pDiseñoTrabajo)) {
                // The name is cleared so that the caller does not take the chosen path for a
                // finished backup.
                p_strFichero.clear();
                return false;
            }
    }
    // Emptied so that no header from an earlier backup or restore on this object stays in the
    // list.
    m_colCabeceras.clear();
    bool booFallo = false;
    QString strError;
    QString strCuerpos;
    // The provoked failure comes first in the condition, so in that case no body file is created
    // and strCuerpos stays empty for the cleanup.
    if (booFalla(fnFallo, PasosCopia::CUERPOS) || (strCuerpos = clsFicTemporal().strCrear()).isEmpty()) {
        MostrarInformacion(DLLExt::strDescripcionErrorEscritura(clsFicTemporal().strGetTempPath() +
                                                                QStringLiteral("QVS.tmp")),
                           strTitulo);
        booFallo = true;
    }
    for (const Fichero& f : m_colFicheros) {
        // The first failure stops the loop, since a backup lacking one registered file is not to
        // be written.
        if (booFallo) break;
        const QString strFuente = strRutaEnTrabajo(f.strSubRuta, f.strNombre);
        const QString strComprimido = clsFicTemporal().strCrear();
        if (strComprimido.isEmpty() || booFalla(fnFallo, PasosCopia::COMPRIMIR) ||
            !clsCompresorPkware().bPKWCompress(strFuente, strComprimido,
                                               clsCompresorPkware::intMODO_BINARIO)) {
            MostrarInformacion(booEspañol() ? QStringLiteral("No se ha podido comprimir el fichero")
                                            : QStringLiteral("Fitxategia ezin izan da konprimatu"),
                               QStringLiteral("QVS"));
            booFallo = true;
        } else {
            // Both sizes are taken while the compressed file still exists. The header is noted
            // just before its body is appended, and both follow the order of registration.
            booRellenarCabeceras(f.strSubRuta, f.strNombre, lngTamaño(strComprimido), lngTamaño(strFuente));
            booFallo = !booAgregarFicheroBinario(strCuerpos, strComprimido);
        }
        // The compressed file goes after each round, whether it succeeded or not, so at most one
        // of them takes up disk space beside the growing body file.
        BorrarFichero(strComprimido);
    }

    // The new file is written and checked under a temporary name beside the chosen one, and only
    // then takes its name: a backup already there is replaced by a good one or not at all.
    QString strNuevo;
    if (!booFallo) {
        const QString strCarpeta = QFileInfo(p_strFichero).absolutePath();
        // A folder of the chosen name is refused now, because the final rename could not put a
        // file over it. The temporary file is made in the same folder as the target so that the
        // rename stays within one file system.
        if (QFileInfo(p_strFichero).isDir() ||
            !Plataforma::booCrearFicheroTemporal(strCarpeta, QStringLiteral("QVS"), strNuevo)) {
            MostrarInformacion(DLLExt::strDescripcionErrorEscritura(p_strFichero),
                               QStringLiteral("Crear fichero"));
            booFallo = true;
        } else {
            booFallo = !booCrearFichero(strCuerpos, strNuevo);
        }
        if (booFallo) p_strFichero.clear();
    }
    // The check runs on the finished file under its temporary name, before an older backup of the
    // chosen name is touched.
    if (!booFallo) booFallo = !booComprobarCopiaSeguridad(strNuevo);
    if (!booFallo) {
        if (booFalla(fnFallo, PasosCopia::SINCRONIZAR)) {
            strError = strFalloProvocado(PasosCopia::SINCRONIZAR);
            booFallo = true;
        } else {
            // The bytes are flushed before the rename; in the other order, a power cut could leave
            // the chosen name on a file whose contents never reached the disk.
            booFallo = !booSincronizarFichero(strNuevo, strError);
        }
        if (!booFallo) {
            if (booFalla(fnFallo, PasosCopia::RENOMBRAR)) {
                strError = strFalloProvocado(PasosCopia::RENOMBRAR);
                booFallo = true;
            } else if (::rename(QFile::encodeName(strNuevo).constData(),
                                QFile::encodeName(p_strFichero).constData()) != 0) {
                strError = DLLExt::strDescripcionErrorEscritura(p_strFichero);
                booFallo = true;
            } else {
                // The temporary name no longer exists, and the empty path turns the deletion below
                // into a no-op. After a failure the path is still set, and that deletion removes
                // the unfinished file.
                strNuevo.clear();
                SincronizarCarpeta(QFileInfo(p_strFichero).absolutePath());
            }
        }
        if (booFallo) MostrarInformacion(strError, strTitulo);
    }
    BorrarFichero(strNuevo);
    BorrarFichero(strCuerpos);
    return !booFallo;
}

// ---------------------------------------------------------------------------------------------
// Restore.

// A restore takes one file, which the caller registered: a backup that holds anything else (two
// files, another name, a sub-folder, a path) is refused before a byte of it is unpacked.
bool clsGestorCopiaSeguridad::booComprobarEntradas(const QString& strFichero) {
    // This relies on booRecuperarCabeceras having read the headers first. The sub-folder must be
    // truly empty, without trimming, and the name must match a file registered without a
    // sub-folder.
    if (m_colCabeceras.size() == 1 && m_colCabeceras.front().strSubRutina.isEmpty() &&
        pRegistrado(QString(), m_colCabeceras.front().strNombre))
        return true;
    MostrarInformacion(
        booEspañol()
            ? QString::fromUtf8("La copia de seguridad '%1' no contiene solo la base de datos del programa: "
                                "no se recuperará.")
                  .arg(strFichero)
            : QString::fromUtf8("'%1' segurtasun kopiak ez dauka programaren datu-basea bakarrik: ez da "
                                "berreskuratuko.")
                  .arg(strFichero),
        strTituloRestaurar());
    return false;
}

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor) {
    const QString strTitulo = QStringLiteral("Restaurar");
    if (!booCarpetaTrabajoValida(strTitulo)) return false;
    const QString strCarpeta = BFG_FIC::strComponerRuta(strCarpetaTrabajo, strCARPETA_TEMPORAL);
    // This comes before the emptying below, so that VaciarCarpeta works on a real folder and not
    // on the target of a link.
    if (!booPrepararCarpetaTemporal(strCarpeta)) {
        MostrarInformacion(booEspañol() ? QStringLiteral("No se pudo crear '%1'.").arg(strCarpeta)
                                        : QStringLiteral("Ezin izan da '%1' sortu.").arg(strCarpeta));
        return false;
    }
    bool booFallo = false;
    BFG_FIC::VaciarCarpeta(strCarpeta);

    QString strFichero;
    {
        F_ELEGIR frm(QApplication::activeWindow());
        frm.strIdioma = strIdioma;
        frm.strPathDefecto = strCarpetaSeleccionArchivos;
        frm.AddExtension(QStringLiteral("*") + F_GUARDAR::strEXTENSION, QStringLiteral("Copia de seguridad"),
                         QStringLiteral("Segurtasun  kopia"));
        frm.exec();
        if (frm.booAceptar)
            strFichero = frm.strArchivoEscogido();
        else
            p_booCancelado = true;
    }

    QString strUltimo;
    // Conversion needs both the caller's request and a converter. The choice is stored in a member
    // because AceptarContenido reads it while checking the copy, before the branch below uses it.
    m_booConversor = p_booUtilizarConversor && objConversorBD;
    if (objConversorBD) {
        // The converter gets its settings even when no conversion was asked for, since
        // AceptarContenido uses it for checks in both cases.
        objConversorBD->fnFallo = fnFallo;
        objConversorBD->strIdioma = strIdioma;
        objConversorBD->strBDLectura = strBDLectura;
    }
    if (!p_booCancelado) {
        const RelojDeArena reloj;
        // The order matters: the headers must be read before the entries can be judged, and the
        // entries must be accepted before anything is unpacked. Each failing step keeps the later
        // ones from running.
        booFallo = T::Trim(strFichero).isEmpty() || !booRecuperarCabeceras(strFichero) ||
                   !booComprobarEntradas(strFichero) ||
                   !booRecomponerFicheros(strFichero, false, p_booCancelado, strCarpeta, strUltimo);
    }

    QString strDestino;
    if (!booFallo && !p_booCancelado) {
        // The unpacked file is looked for again before the working database is involved.
        if (!BFG_FIC::booExisteFichero(strUltimo)) {
            MostrarInformacion(
                booEspañol()
                    ? QString::fromUtf8("No se pudo completar la restauración ya que no se encontró el "
                                        "archivo temporal de la copia: '%1'.")
                          .arg(strUltimo)
                    : QString::fromUtf8("Ezin izan da berreskurapena osatu, ez delako aurkitu kopiaren aldi "
                                        "baterako fitxategia: '%1'.")
                          .arg(strUltimo));
            booFallo = true;
        } else {
            // The working file is found by the name of the unpacked one, without a sub-folder. It
            // must already exist: a restore replaces a database and does not create a missing one.
            strDestino = strRutaEnTrabajo(QString(), BFG_FIC::strExtraerNombreFichero(strUltimo));
            if (!BFG_FIC::booExisteFichero(strDestino)) {
                MostrarInformacion(booEspañol()
                                       ? QStringLiteral("No se pudo encontrar la base de datos del programa.")
                                       : QStringLiteral("Ezin izan da programaren datu-basea aurkitu."));
                booFallo = true;
            }
        }
    }

    if (!booFallo && !p_booCancelado) {
        const RelojDeArena reloj;
        // The conversion transfers data into the working database, while the other branch puts the
        // copy in its place as a whole. Either way strFicheroBAK changes only on success.
        if (m_booConversor) {
            booFallo = !objConversorBD->booTranspasarDatos(strUltimo, strDestino);
            if (!booFallo) strFicheroBAK = objConversorBD->strFicheroBAK();
        } else {
            booFallo = !booReponerCopia(strUltimo, strDestino);
        }
    }

    // Only the folder made here, and nothing reached through a link.
    if (booEsCarpetaReal(strCarpeta)) BFG_FIC::booEliminarCarpeta(strCarpeta);
    // Cancelling in the file dialog also ends here with true, so p_booCancelado tells it apart
    // from a completed restore.
    return !booFallo;
}

// Without the conversion: a checked copy of the restored file replaces the working file.
bool clsGestorCopiaSeguridad::booReponerCopia(const QString& strOrigen, const QString& strDestino) {
    ZJ05_GESBAS::ErrorBD error;
    // Opened exclusively and for writing, as booReemplazar demands. If someone else is using the
    // database, the restore fails here, before a temporary file is made.
    const auto dtbDestino = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strDestino, true, false, error);
    QString strError = error.strDescripcion;
    bool booBien = dtbDestino != nullptr;
    if (booBien) {
        // Declared inside this block so that its destructor deletes the temporary file on leaving
        // it if a step failed.
        clsBDPreparada nueva(fnFallo);
        QString strBAK;
        // Each step needs the one before it, and the chain stops at the first failure with its
        // reason in strError. booComprobar also tests the foreign keys here, which
        // AceptarContenido leaves out.
        booBien = nueva.booCrear(strDestino, strError) && nueva.booCopiarDe(strOrigen, strError) &&
                  nueva.booComprobar(strError) && nueva.booSincronizar(strError) &&
                  nueva.booReemplazar(*dtbDestino, strBAK, strError);
        // Closed only after the replacement, so the exclusive hold lasts through the copy to
        // "_bak" and the rename.
        dtbDestino->Cerrar();
        if (booBien) strFicheroBAK = strBAK;
    }
    if (!booBien)
        MostrarInformacion(QStringLiteral("Origen: ") + strOrigen + QStringLiteral("\r\nDestino: ") +
                               strDestino + QStringLiteral("\r\nError: ") + strError,
                           BFG_FIC::strTITULO_MODULO + QStringLiteral(":booCopiarFichero"));
    return booBien;
}

// The body unpacked once, under the registered name, into the unpacking folder; checked as a
// database; then shown in the contents report for the user to accept.
clsGestorCopiaSeguridad::Aceptacion clsGestorCopiaSeguridad::AceptarContenido(const QString& strFichero,
                                                                              const QString& strComprimido,
                                                                              const Cabecera& c,
                                                                              const QString& strCarpeta,
                                                                              QString& strDescomprimido) {
    // The path for unpacking is built from the registered name and not from the text in the
    // backup's header, so the backup cannot choose where it is written.
    const Fichero* registrado = pRegistrado(c.strSubRutina, c.strNombre);
    if (!registrado) return Aceptacion::Fallo;
    strDescomprimido = BFG_FIC::strComponerRuta(strCarpeta, T::Trim(registrado->strNombre));
    if (!booDescomprimirFichero(strDescomprimido, strComprimido, c.lngTamOrig)) return Aceptacion::Fallo;
    QString strError;
    // The mode bytes must be changed before the engine opens the file for the first time. The full
    // check for files from outside follows, without the foreign keys.
    if (booFalla(fnFallo, PasosCopia::INTEGRIDAD) || !booSinModoWAL(strDescomprimido) ||
        !clsBDPreparada::booComprobarFichero(strDescomprimido, true, false, strError)) {
        MostrarCopiaNoValida(strFichero);
        return Aceptacion::Fallo;
    }
    // Before anything of it is shown: its design and its values (the conversion's own checks).
    const QString strDestino = strRutaEnTrabajo(QString(), registrado->strNombre);
    // The last argument tells the converter that the copy will replace the file as a whole. A
    // refusal counts as a failure, not as the user's rejection.
    if (objConversorBD && !objConversorBD->booComprobarCopia(strDescomprimido, strDestino, !m_booConversor))
        return Aceptacion::Fallo;

    // When there are no queries to show, both outcomes of this test lead to acceptance; it makes a
    // difference only when there is a report.
    if (booComprobarBaseDatos(strDescomprimido, 2, QStringLiteral("RESUMEN_DECLARANTES"))) {
        if (!colConsultas || colConsultas->booVacia()) return Aceptacion::Aceptado;
        // The user has to work in the report, so an arrow is put on top of the current override
        // cursor, and the matching restore below removes just that one.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        ClsLLamarInforme informe;
        // The queries are defined by the working database and run on the unpacked copy, so
        // definitions stored in the backup do not decide what the report shows.
        informe.colDefiniciones = DefinicionesConsultas(strDestino, *colConsultas);
        informe.lngLimiteMs = lngLimiteInformeMs;
        informe.strBDL = strBDLectura;
        informe.strConfiguracion = strFIni;
        informe.strRutaCs = strFichero;
        informe.strIdioma = strIdioma;
        informe.strBDE = strDescomprimido;
        // The queries and titles must be handed over before the form is shown; the answers are
        // read from the same object after it closes.
        for (const Plataforma::Variante& v : *colConsultas)
            informe.booAgregarConsultas(v.strCStr());
        informe.strTituloListaElementos = strTituloListaElementos;
        informe.strTituloNumElementos = strTituloNumElementos;
        informe.MostrarFormularioInforme();
        QGuiApplication::restoreOverrideCursor();
        // Running out of time is tested before the user's answer, so a report that was cut short
        // is not accepted.
        if (informe.booTiempoAgotado) {
            // The limit is rounded up to whole seconds: 1500 ms gives 2499 / 1000 = 2, and 2000 ms
            // gives 2999 / 1000 = 2.
            MostrarInformacion(strMensajeCS(strBDLectura, MensajesCS::lngTIEMPO, strIdioma,
                                            {QString::number((lngLimiteInformeMs + 999) / 1000)}),
                               strTituloRestaurar());
            return Aceptacion::Fallo;
        }
        // Declining is reported as a rejection, apart from a failure, so that the caller can tell
        // a decision from an error.
        return informe.booAceptar ? Aceptacion::Aceptado : Aceptacion::Rechazado;
    }
    if (!colConsultas || colConsultas->booVacia()) return Aceptacion::Aceptado;
    MostrarInformacion(
        booEspañol() ? QStringLiteral(
                           "No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")
                     : QStringLiteral("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak "
                                      "segurtasun-kopia"),
        QStringLiteral("QVS"));
    // The message has already been shown, and the copy is turned down without opening the report.
    return Aceptacion::Rechazado;
}

} // namespace ZJ05_GESCS
