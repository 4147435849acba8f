/*
 * Joins and splits paths, tests what they name and creates folders, working on text that strNativa
 * has first brought to "/" separators. The cuts rest on lngUltimaBarra, a 1-based position where 0
 * means no separator, and the extension is taken from the file name already cut out. A chain of
 * folders is built level by level with the single-folder test and creation. Nothing is remembered
 * between calls.
 */
#include "BFG_FIC.h"

#include "BFG_STR.h"
#include "Carpetas.h"
#include "Texto.h"

#include <QDir>
#include <QFileInfo>

namespace BFG_FIC {

namespace {

namespace T = Plataforma::Texto;

QString strNativa(const QString& strRuta) {
    return Plataforma::strRutaNativa(strRuta);
}

// 1-based position of the last separator ("/" once native), 0 when none.
int32_t lngUltimaBarra(const QString& strNativo) {
    return BFG_STR::strBurcarCaracterDesdeElFinal(strNativo, QStringLiteral("/"));
}

} // namespace

QString strComponerRuta(const QString& strCarpeta, const QString& strFichero) {
    QString strDir = strNativa(T::Trim(strCarpeta));
    QString strNombre = strNativa(T::Trim(strFichero));
    // Returning before the separators are handled keeps the leading "/" of a name given without a
    // folder.
    if (strDir.isEmpty()) return strNombre;
    if (!strDir.endsWith(u'/')) strDir += u'/';
    if (strNombre.startsWith(u'/')) strNombre = T::Trim(T::Mid(strNombre, 2));
    return strDir + strNombre;
}

QString strExtraerRuta(const QString& strRuta) {
    const QString strNativo = strNativa(T::Trim(strRuta));
    const int32_t p = lngUltimaBarra(strNativo);
    if (p == 0) return {};
    // The position counts the separator itself, so "A/B.TXT" has p = 2 and gives "A/".
    return T::Trim(T::Left(strNativo, p));
}

QString strExtraerNombreFichero(const QString& strRuta) {
    const QString strNativo = strNativa(T::Trim(strRuta));
    const int32_t p = lngUltimaBarra(strNativo);
    if (p == 0) return strNativo;
    if (p == strNativo.size()) return {};
    return T::Trim(T::Mid(strNativo, p + 1));
}

QString strExtraerExtension(const QString& strRuta) {
    const QString strNombre = strExtraerNombreFichero(strRuta);
    // Only the file name is searched, so a dot in a folder does not count: "A.B/C" gives "C".
    const qsizetype p = strNombre.lastIndexOf(u'.');
    if (p < 0) return strNombre;
    return strNombre.mid(p + 1);
}

bool booExisteFichero(const QString& strRuta) {
    const QString strNativo = strNativa(T::Trim(strRuta));
    if (strNativo.isEmpty()) return false;
    return QFileInfo(strNativo).isFile();
}

bool booExisteDirectorio(const QString& strRuta) {
    if (strRuta.isEmpty()) return false;
    return QFileInfo(strNativa(strRuta)).isDir();
}

void CrearCarpeta(const QString& strRuta) {
    booCrearDirectorio(strRuta);
}

bool booCrearDirectorio(const QString& strRuta) {
    const QString strNativo = strNativa(strRuta);
    if (strNativo.isEmpty()) return false;
    // mkdir refuses an existing folder and a missing parent, as the system's call did.
    return QDir().mkdir(strNativo);
}

bool booCrearRuta(const QString& strRuta) {
    QString strNativo = strNativa(strRuta);
    if (strNativo.isEmpty()) return true;
    // The closing "/" makes the last level end at a separator too: "A/B/" yields "A" at i = 1 and
    // "A/B" at i = 3.
    if (!strNativo.endsWith(u'/')) strNativo += u'/';
    for (qsizetype i = 0; i < strNativo.size(); ++i) {
        if (strNativo.at(i) != u'/') continue;
        // The root ("/" of an absolute path) and the empty level of a doubled "/" name
        // nothing to create: they are passed over.
        if (i == 0 || strNativo.at(i - 1) == u'/') continue;
        const QString strNivel = strNativo.left(i);
        // Existing levels must be passed over here, because booCrearDirectorio gives false for
        // them and would end the chain.
        if (booExisteDirectorio(strNivel)) continue;
        if (!booCrearDirectorio(strNivel)) return false;
    }
    return true;
}

QString strDirectorioWindows() {
    return T::Trim(Plataforma::strCarpetaWindows());
}

QString strDirectorioSystem() {
    return T::Trim(Plataforma::strCarpetaSistema());
}

QString strRutaCorta(const QString& strRuta) {
    return T::Trim(Plataforma::strRutaCorta(strNativa(T::Trim(strRuta))));
}

} // namespace BFG_FIC
