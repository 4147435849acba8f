/*
 * Decides, at program start, where the data of this workstation lives and records the answer in
 * the settings file. The caller fills StrFicheroINI and the list of network files first, then runs
 * booCompletarInstalacion, and only after it succeeds asks strCarpetaTrabajo for the folder. On a
 * first start the windows F_RED and F_RUTA_BD supply the answers, and the network files are copied
 * before the choice is written. Each copy goes through a temporary file, so several workstations
 * can install into the same folder at once. The key PrimeraVez is only read here: writing the
 * other two keys does not end the first start.
 */
#include "ClsConfInstalacion.h"

#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "Carpetas.h"
#include "CerrojoFichero.h"
#include "Dialogos.h"
#include "F_RED.h"
#include "F_RUTA_BD.h"
#include "Ini.h"
#include "PAZ83_MAIN.h"
#include "Sistema.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace PAZ83 {

namespace {

// strLOCAL is written, used as the default and compared with text already put in capitals, so it
// must itself stay in capitals.
const QString strSECCION = QStringLiteral("Instalacion");
const QString strLOCAL = QStringLiteral("LOCAL");

// The hourglass pointer while it lives.
class CursorEspera {
public:
    CursorEspera() {
        // Override cursors need a QApplication. Under a plain QCoreApplication, or with no
        // application object, the cast gives null and nothing is set.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_booPuesto = true;
        }
    }
    ~CursorEspera() {
        // Qt keeps override cursors on a stack, so one is taken off only if this object put one
        // on; otherwise somebody else's pointer would be removed.
        if (m_booPuesto) QApplication::restoreOverrideCursor();
    }
    // A copy would carry m_booPuesto along and restore the pointer a second time.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    bool m_booPuesto = false;
};

// Copies a file through a temporary file beside the target, which takes the target's name only
// when complete and only while no file of that name exists. False with a description otherwise;
// nothing of the attempt is left behind.
bool booCopiarArchivo(const QString& strOrigen, const QString& strDestino, bool& booYaExistia,
                      QString& strError) {
    booYaExistia = false;
    QFile origen(strOrigen);
    if (!origen.exists()) {
        strError = QStringLiteral("No se encuentra el archivo.");
        return false;
    }
    if (!origen.open(QIODevice::ReadOnly)) {
        strError = QStringLiteral("No se puede leer el archivo.");
        return false;
    }
    // The name is the target's plus eight hexadecimal digits, as in PAZ83W05.MDB.1a2b3c4d.tmp.
    // Being in the target's own folder, it can be renamed without moving the data to another file
    // system.
    const QString strTemporal = strDestino + QStringLiteral(".") +
                                QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
    QFile temporal(strTemporal);
    // NewOnly makes the opening fail if the name is taken, so two workstations copying at the same
    // time cannot write into one temporary file.
    if (!temporal.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        strError = QStringLiteral("Permiso denegado: no se puede escribir en la carpeta.");
        return false;
    }
    bool booCorrecto = true;
    QByteArray bloque;
    // Blocks are of up to 1 << 20 = 1048576 bytes. An empty block means either the end of the file
    // or a read error, which is why origen.error() is looked at after the loop. A short write, as
    // on a full disk, stops it too.
    while (booCorrecto && !(bloque = origen.read(1 << 20)).isEmpty())
        booCorrecto = temporal.write(bloque) == bloque.size();
    // The databases hold personal data: the user's alone, or the group's where the shared folder
    // is its group's.
    booCorrecto =
        booCorrecto && origen.error() == QFileDevice::NoError && temporal.flush() &&
        ::fchmod(temporal.handle(),
                 mode_t(Plataforma::intModoDatosPersonales(QFileInfo(strDestino).absolutePath()))) == 0 &&
        ::fsync(temporal.handle()) == 0;
    // On success the data has by now been flushed and synced and the file has its final mode, all
    // under the temporary name. The rename below therefore shows other workstations a complete
    // file or none.
    temporal.close();
    if (!booCorrecto) {
        strError = QStringLiteral("Error al escribir el archivo: disco lleno o sin permiso.");
        QFile::remove(strTemporal);
        return false;
    }
    // rename() of QFile never replaces an existing file.
    if (!QFile::rename(strTemporal, strDestino)) {
        // The temporary file goes first, whatever the reason. If the target exists now, another
        // workstation created it after the caller had looked: that counts as success, and
        // booYaExistia tells the caller that the file is not its own.
        QFile::remove(strTemporal);
        if (QFileInfo::exists(strDestino)) {
            booYaExistia = true;
            return true;
        }
        strError = QStringLiteral("No se ha podido crear el archivo.");
        return false;
    }
    return true;
}

} // namespace

QString ClsConfInstalacion::strLeer(const QString& strClave, const QString& strDefecto) const {
    return BFG_FINI::strLeerFicheroINI(StrFicheroINI, strSECCION, strClave, strDefecto);
}

bool ClsConfInstalacion::booEscribir(const QString& strClave, const QString& strValor) const {
    // A settings file that cannot be written refuses the start: its box is titled as the start's.
    return BFG_FINI::EscribirFicheroINI(StrFicheroINI, strSECCION, strClave, strValor, gstrTITULO);
}

bool ClsConfInstalacion::booPrimeraVez() const {
    // A missing key counts as "S", so a new settings file means a first start. Spaces and case do
    // not matter; another value, such as "N", means that the installation is done.
    return strLeer(QStringLiteral("PrimeraVez"), QStringLiteral("S")).trimmed().toUpper() ==
           QLatin1StringView("S");
}

QString ClsConfInstalacion::strTipoInstalacion() const {
    return strLeer(QStringLiteral("TipoInstalacion"), strLOCAL).trimmed().toUpper();
}

QString ClsConfInstalacion::strCarpetaTrabajo() const {
    const QString strPrograma = Plataforma::strCarpetaPrograma();
    // A local installation ignores CarpetaRed altogether. A type other than LOCAL, even an unknown
    // word, takes the network path below.
    if (strTipoInstalacion() == strLOCAL) return strPrograma;
    // Paths keep their case: on this file system it tells folders apart.
    const QString strCarpeta = strLeer(QStringLiteral("CarpetaRed"), strPrograma).trimmed();
    // An empty CarpetaRed falls back to the program folder, so the result is not an empty path.
    return strCarpeta.isEmpty() ? strPrograma : Plataforma::strRutaNativa(strCarpeta);
}

void ClsConfInstalacion::AgregarArchivosRed(const QString& p_strArchivo) {
    // Each file should be added once. A repeated one would be found in place on its second turn,
    // and the workstation would no longer count as the first.
    if (p_strArchivo.isEmpty()) return;
    m_lstArchivosRed.append(p_strArchivo);
}

bool ClsConfInstalacion::booCompletarInstalacion() {
    // A settings file in another encoding reads as empty, which would look like a first start.
    if (Plataforma::booIniIlegible(StrFicheroINI)) {
        Plataforma::MsgBox(
            Plataforma::strEnIdioma(
                QString::fromUtf8("El fichero de configuración '%1' está dañado: no es texto ANSI (está en "
                                  "UTF-16 o tiene caracteres nulos). Guárdelo como texto ANSI y vuelva a "
                                  "abrir el programa."),
                QString::fromUtf8("'%1' konfigurazio-fitxategia hondatuta dago: ez da ANSI testua (UTF-16 "
                                  "da, edo karaktere nuluak ditu). Gorde ANSI testu gisa, eta ireki berriro "
                                  "programa."))
                .arg(Plataforma::strResolverMayusculas(StrFicheroINI)),
            Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Critico, gstrTITULO);
        return false;
    }
    // Nothing is asked or written on later starts.
    if (!booPrimeraVez()) return true;
    // The outer loop asks for the kind of installation, the inner one for the folder. A break in
    // the inner loop goes back to the first question, and a continue asks for the folder again.
    // The loops end only through a return, whose value tells whether the settings were written.
    for (;;) {
        bool booRed = false;
        // Without a user (a program started by a script) nobody would answer: the window's own
        // first answer, a local installation, is taken.
        if (!Plataforma::booSinUsuarioEstablecido()) {
            F_RED frm;
            frm.exec();
            booRed = frm.booRed;
        }
        if (!booRed)
            return booEscribir(QStringLiteral("TipoInstalacion"), strLOCAL) &&
                   booEscribir(QStringLiteral("CarpetaRed"), QString());
        for (;;) {
            QString strRuta;
            {
                F_RUTA_BD frm;
                frm.exec();
                if (!frm.booAceptado) break;
                strRuta = frm.strRuta;
            }
            // The folder must hold none of the files or all of them. With two files, 0 present
            // means that both will be copied, 2 that an existing installation is joined, and 1
            // that the folder is refused and asked for again.
            int lngPresentes = 0;
            for (const QString& strArchivo : m_lstArchivosRed)
                if (BFG_FIC::booExisteFichero(
                        BFG_FIC::strComponerRuta(strRuta, BFG_FIC::strExtraerNombreFichero(strArchivo))))
                    ++lngPresentes;
            if (lngPresentes > 0 && lngPresentes < m_lstArchivosRed.size()) {
                Plataforma::MsgBox(QStringLiteral("La ruta indicada: ") + strRuta +
                                       QStringLiteral(" no es válida."),
                                   Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                                   QStringLiteral("QVS"));
                continue;
            }
            // The copy comes before the settings, so a failed one leaves them unchanged. Its
            // message has been shown already, and the user returns to the choice of installation.
            if (!booInstalarArchivosRed(strRuta)) break;
            return booEscribir(QStringLiteral("TipoInstalacion"), QStringLiteral("RED")) &&
                   booEscribir(QStringLiteral("CarpetaRed"), strRuta);
        }
    }
}

bool ClsConfInstalacion::booInstalarArchivosRed(const QString& strCarpeta) {
    CursorEspera cursor;
    // An earlier attempt in the same run, with another folder, may have left this false.
    m_booPrimerPuesto = true;
    // Only files that this call created enter the list. Those found in the folder may be in use by
    // other workstations and must survive the clean-up after a failure.
    QStringList lstCopiados;
    for (const QString& strArchivo : m_lstArchivosRed) {
        const QString strOrigen = Plataforma::strRutaNativa(strArchivo);
        const QString strDestino =
            BFG_FIC::strComponerRuta(strCarpeta, BFG_FIC::strExtraerNombreFichero(strArchivo));
        // An existing file is left as it is, since it may already hold shared data.
        if (BFG_FIC::booExisteFichero(strDestino)) {
            m_booPrimerPuesto = false;
            continue;
        }
        bool booYaExistia = false;
        QString strError;
        if (!booCopiarArchivo(strOrigen, strDestino, booYaExistia, strError)) {
            Plataforma::MsgBox(strError + QStringLiteral("\nOrigen: ") + strOrigen +
                                   QStringLiteral("\nDestino: ") + strDestino,
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                               QStringLiteral("Copiar Archivo de Red"));
            // Half an installation would be refused from then on: take back what this attempt
            // copied.
            for (const QString& strCopiado : lstCopiados)
                QFile::remove(strCopiado);
            return false;
        }
        // The file appeared between the check above and the rename, so another workstation is
        // installing too and this one is not the first.
        if (booYaExistia)
            m_booPrimerPuesto = false;
        else
            lstCopiados.append(strDestino);
    }
    return true;
}

} // namespace PAZ83
