/*
 * Reads, writes and removes single keys of INI files through the platform's routines, and tells
 * the user when a change fails. Writing and removing follow one path: the platform call comes
 * first, and only when it gives false does strMotivoFalloEscritura look for a reason, which
 * MostrarFallo puts in a box. The folder look-ups start from "QVS.INI" and read through
 * strLeerFicheroINI, so a missing file or key reaches them as an empty text and each chooses its
 * own fallback.
 */
#include "BFG_FINI.h"

#include "BFG_FIC.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "Ini.h"
#include "Texto.h"

#include <QDir>
#include <QFileInfo>

namespace BFG_FINI {

namespace {

namespace T = Plataforma::Texto;

QString strComillas(const QString& s) {
    return QStringLiteral("'") + s + QStringLiteral("'");
}

// A name has to fit on its own line of the file. A "]" would close the section header early, a "="
// would cut the key short, and a key starting with "[" or ";" would read as a section or a
// comment. The test is made on the trimmed name, so " ;X" is refused like ";X".
bool booNombreValido(const QString& strNombre, bool booSeccion) {
    const QString s = strNombre.trimmed();
    if (s.isEmpty() || s.contains(u'\r') || s.contains(u'\n') || !Plataforma::booRepresentableAnsi(s))
        return false;
    if (booSeccion) return !s.contains(u']');
    return !s.contains(u'=') && !s.startsWith(u'[') && !s.startsWith(u';');
}

void MostrarFallo(const QString& strTexto, Plataforma::IconoDialogo icono, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, icono, strTitulo);
}

} // namespace

QString strLeerFicheroINI(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                          const QString& strDefecto) {
    // The value whole: a path or a list cut at a fixed buffer would name something else.
    return T::Trim(Plataforma::strLeerIni(strFichero, strSeccion, strClave, strDefecto));
}

bool EscribirFicheroINI(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                        const QString& strValor, const QString& strTituloFallo) {
    if (Plataforma::booEscribirIni(strFichero, strSeccion, strClave, strValor)) return true;
    MostrarFallo(strMotivoFalloEscritura(strFichero, strSeccion, strClave, strValor),
                 Plataforma::IconoDialogo::Ninguno, strTituloFallo);
    return false;
}

bool BorrarClaveFicheroINI(const QString& strFichero, const QString& strSeccion, const QString& strClave) {
    if (Plataforma::booBorrarClaveIni(strFichero, strSeccion, strClave)) return true;
    // Removing a key involves no value, so an empty one is passed and the line-break test cannot
    // be given as the reason.
    MostrarFallo(strMotivoFalloEscritura(strFichero, strSeccion, strClave, QString()),
                 Plataforma::IconoDialogo::Ninguno, QString());
    return false;
}

QString strCarpetaProgramaAnterior(const QString& strCodigo, const QString& strFicheroINI) {
    const QString strQVS =
        BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("QVS.INI"));
    const QString strRegistrado =
        strLeerFicheroINI(strQVS, QStringLiteral("PROGRAMAS DE AYUDA"), strCodigo, QString());
    // Stopping here matters: with an empty folder strComponerRuta would give the bare INI name,
    // and the reads below would go to a relative path.
    if (T::Trim(strRegistrado).isEmpty()) return {};

    const QString strCarpeta = BFG_FIC::strExtraerRuta(strRegistrado);
    const QString strIni = BFG_FIC::strComponerRuta(strCarpeta, strFicheroINI);
    const QString strTipo = strLeerFicheroINI(strIni, QStringLiteral("Instalacion"),
                                              QStringLiteral("TipoInstalacion"), QString());
    // Blanks and case are ignored, so " Red " counts as a network installation. Any other text, or
    // a missing key, falls through to the registered file's own folder.
    if (T::UCase(T::Trim(strTipo)) == QLatin1String("RED"))
        return T::Trim(strLeerFicheroINI(strIni, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"),
                                         QString()));
    return strCarpeta;
}

QString strCarpetaDatosFamilia() {
    const QString strQVS =
        BFG_FIC::strComponerRuta(BFG_FIC::strDirectorioWindows(), QStringLiteral("QVS.INI"));
    QString strCarpeta = Plataforma::strRutaNativa(
        T::Trim(strLeerFicheroINI(strQVS, QStringLiteral("Carpetas"), QStringLiteral("Datos"), QString())));
    // The path is already native, so testing for "/" is enough. The size test keeps the root:
    // "/D//" becomes "/D", while "/" stays as it is.
    while (strCarpeta.size() > 1 && strCarpeta.endsWith(u'/'))
        strCarpeta.chop(1);
    return strCarpeta.isEmpty() ? QDir::homePath() : strCarpeta;
}

bool GrabarMarcaOrigenPrograma(const QString& strFicheroParametros) {
    const QString strInstal =
        BFG_FIC::strComponerRuta(Plataforma::strCarpetaPrograma(), QStringLiteral("Instal.ini"));
    const QString strOrigen = strLeerFicheroINI(strInstal, QStringLiteral("Opciones"),
                                                QStringLiteral("TIPO_ORIGEN"), QStringLiteral("I"));
    // The mark goes through the reporting writer with no title, so a failure shows an untitled box
    // before false is returned.
    return EscribirFicheroINI(strFicheroParametros, QStringLiteral("Parametros"),
                              QStringLiteral("TIPO_ORIGEN"), strOrigen);
}

// Works out the reason after the event: it writes nothing and examines the names, the value and
// the file as they are now, so it may see a different state from the one the failed write met.
QString strMotivoFalloEscritura(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                                const QString& strValor) {
    // The three texts go into one arg call, so a "%1" inside a key or a path is not taken for a
    // place to fill.
    const QString strCabecera =
        QStringLiteral("No se ha podido guardar la clave %1 de la sección %2 en el "
                       "fichero %3.\n")
            .arg(strComillas(strClave), strComillas(strSeccion), strComillas(strFichero));
    QString strMotivo;
    const QString strReal = Plataforma::strResolverMayusculas(Plataforma::strRutaNativa(strFichero));
    const QFileInfo fi(strReal);
    // The absolute path gives a folder to test even for a bare file name, which is then looked for
    // in the current directory.
    const QFileInfo carpeta(fi.absolutePath());
    // The first test that matches gives the reason, so their order counts: names and value come
    // before the disk, and the folder's existence before the file's state. The read-only test also
    // looks at the permission bits, because a privileged user can be told that a file is writable
    // when no write bit is set. The last branch is what remains once every other cause is ruled
    // out.
    if (!booNombreValido(strSeccion, true))
        strMotivo = QStringLiteral("El nombre de la sección no es válido.");
    else if (!booNombreValido(strClave, false))
        strMotivo = QStringLiteral("El nombre de la clave no es válido.");
    else if (strValor.contains(u'\r') || strValor.contains(u'\n'))
        strMotivo = QStringLiteral("El valor tiene saltos de línea.");
    else if (!Plataforma::booRepresentableAnsi(strValor))
        strMotivo = QStringLiteral("El valor tiene caracteres que el fichero no admite.");
    else if (strFichero.trimmed().isEmpty())
        strMotivo = QStringLiteral("No se ha indicado el fichero.");
    else if (!carpeta.isDir())
        strMotivo = QStringLiteral("No existe la carpeta %1.").arg(strComillas(fi.absolutePath()));
    else if (fi.isDir())
        strMotivo = QStringLiteral("Es una carpeta, no un fichero.");
    else if (Plataforma::booEnlaceAjeno(strReal))
        strMotivo = QStringLiteral("Es un enlace en una carpeta que otros pueden modificar: no se escribe a "
                                   "través de él.");
    else if (Plataforma::booIniIlegible(strReal))
        strMotivo = QStringLiteral("El fichero está dañado: no es texto ANSI (está en UTF-16 o tiene "
                                   "caracteres nulos).");
    else if (fi.exists() &&
             (!fi.isWritable() || !(fi.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                                        QFileDevice::WriteOther))))
        strMotivo = QStringLiteral("El fichero es de solo lectura.");
    else if (!carpeta.isWritable())
        strMotivo =
            QStringLiteral("No se puede escribir en la carpeta %1.").arg(strComillas(fi.absolutePath()));
    else
        strMotivo = QStringLiteral("El fichero no se puede leer o el disco está lleno.");
    return strCabecera + strMotivo;
}

} // namespace BFG_FINI
