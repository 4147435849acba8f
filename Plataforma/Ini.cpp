/*
 * Reads, edits and saves INI text while leaving the bytes of untouched lines alone. A load splits
 * the bytes into lines linked by index in file order, chains repeated headers under one folded
 * section name, and leaves the indexing of keys to the first search of their section. Edits relink
 * or replace single lines and mark the joined text stale, and a save writes that text to a
 * temporary file which is renamed over the target. The functions that take a file name build a
 * document for one call; those that write check for a foreign link, lock, load, edit, compare and
 * save, in that order.
 */
#include "Ini.h"

#include "Carpetas.h"
#include "CerrojoFichero.h"
#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace Plataforma {
namespace {

const QByteArray bytFinLinea("\r\n");

// CR or LF would split one written line into two, and a NUL would make booBytesNoIni refuse the
// whole file at its next load.
bool booTieneSaltoONulo(const QString& str) {
    return str.contains(u'\r') || str.contains(u'\n') || str.contains(QChar(u'\0'));
}

bool booSeccionValida(const QString& strSeccion) {
    const QString str = strSeccion.trimmed();
    // A ']' inside the name would end it early: "[a]b]" is read again as section "a".
    return !str.isEmpty() && !booTieneSaltoONulo(str) && !str.contains(u']') && booRepresentableAnsi(str);
}

bool booClaveValida(const QString& strClave) {
    const QString str = strClave.trimmed();
    // Each refused form would be read back as something else: key "a=b" with value "1" gives
    // "a=b=1", which is key "a" with value "b=1"; a leading '[' makes a header and a leading ';' a
    // comment.
    return !str.isEmpty() && !booTieneSaltoONulo(str) && !str.contains(u'=') && !str.startsWith(u'[') &&
           !str.startsWith(u';') && booRepresentableAnsi(str);
}

bool booValorValido(const QString& strValor) {
    // An '=' is allowed here, because readers split the line at its first '=' only. An empty value
    // passes too.
    return !booTieneSaltoONulo(strValor) && booRepresentableAnsi(strValor);
}

QString strSinBlancosFinales(const QString& str) {
    qsizetype n = str.size();
    while (n > 0 && (str.at(n - 1) == u' ' || str.at(n - 1) == u'\t'))
        --n;
    return str.left(n);
}

// A name as CP1252 text, trimmed; ASCII (nearly every name) is the same in both.
QString strNombreAnsi(QByteArrayView byt) {
    for (const char c : byt)
        if (uchar(c) >= 0x80) return strDesdeAnsi(byt.toByteArray()).trimmed();
    return QString::fromLatin1(byt).trimmed();
}

bool booEscribirTodo(int fd, const QByteArray& byt) {
    const char* p = byt.constData();
    qsizetype nQuedan = byt.size();
    while (nQuedan > 0) {
        // write may take fewer bytes than asked: if it takes 4 of 10, the pointer moves on 4 and
        // the loop asks for the other 6. A call interrupted by a signal before writing anything is
        // simply repeated.
        const ssize_t n = ::write(fd, p, size_t(nQuedan));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        nQuedan -= n;
    }
    return true;
}

// Programs that change the same file one after another, each reading, changing and replacing it
// whole, would lose each other's changes if two did it at once: a change holds a write lock on
// the file for its read, change and replace. The file is replaced by a new one, so the lock is
// taken again when the path no longer names the file locked (Plataforma::CerrojoFichero). A file
// that cannot be locked (read-only, missing for a removal) is changed, or refused, as before.
class CambioIni {
public:
    // Used for the length of one change: build it before the document is loaded, so that the bytes
    // read are still the current ones when they are replaced.
    CambioIni(const QString& strFichero, bool booCrear) : m_strFichero(strFichero) {
        OpcionesCerrojo op;
        op.booEscritura = true;
        op.booCrear = booCrear;
        op.booFicheroEnteroSiFalta = true;
        op.intEsperaMs = 10000;
        // Must be worked out before the lock is taken, since taking it with booCrear can itself
        // create the file and hide that it was missing.
        m_booNuevo = booCrear && !QFileInfo::exists(strFichero);
        m_cerrojo.Tomar(strFichero, op);
    }
    ~CambioIni() {
        // A file this change made to hold its lock, and left empty, goes again.
        if (m_booNuevo && !m_booGuardado && m_cerrojo.booVigente() && QFileInfo(m_strFichero).size() == 0)
            ::unlink(QFile::encodeName(m_strFichero).constData());
    }
    // A copy would run the destructor's removal a second time for the same file.
    CambioIni(const CambioIni&) = delete;
    CambioIni& operator=(const CambioIni&) = delete;

    bool booGuardar(const DocumentoIni& doc) {
        // A failed save leaves this false, so the destructor can still remove the empty file made
        // for the lock.
        m_booGuardado = doc.booGuardar(m_strFichero);
        return m_booGuardado;
    }

private:
    QString m_strFichero;
    CerrojoFichero m_cerrojo;
    // The file was missing when the change began and the change was allowed to create it.
    bool m_booNuevo = false;
    bool m_booGuardado = false;
};

// Bytes that no CP1252 INI file holds: a UTF-16 byte-order mark, or NUL bytes (UTF-16 or UTF-32
// text without a mark, or no text at all). Such a file, read as CP1252, looks empty; written, it
// would become a file in two encodings.
bool booBytesNoIni(const QByteArray& byt) {
    return byt.startsWith("\xFF\xFE") || byt.startsWith("\xFE\xFF") || byt.contains('\0');
}

// The network file systems whose clients show every file as the mounting user's, whoever can
// write it on the server.
bool booSistemaDeRed(const QByteArray& bytCarpeta) {
    struct statfs sf {};
    if (::statfs(bytCarpeta.constData(), &sf) != 0) return true; // cannot tell: taken as shared
    // The CIFS and SMB2 numbers have their top bit (bit 31) set, so the comparison is made on
    // unsigned values.
    switch (static_cast<unsigned long>(sf.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
        return true;
    default:
        return false;
    }
}

bool booDentroDeCasa(const QString& strRuta) {
    const QString strCasa = QDir::cleanPath(QDir::homePath());
    // The added slash keeps siblings out: with home "/home/u", "/home/u/cfg" is inside but
    // "/home/u2" is not. A home of "/" or an empty one counts as no home, or else every absolute
    // path would be inside it.
    return strCasa.size() > 1 && (strRuta == strCasa || strRuta.startsWith(strCasa + u'/'));
}

} // namespace

bool booIniIlegible(const QString& strFichero) {
    const QString strReal = strFicheroReal(strFichero);
    // True is given only for bytes that were read and rejected; a file that is missing, is not a
    // regular file or cannot be opened gives false.
    if (!QFileInfo(strReal).isFile()) return false;
    QFile f(strReal);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return booBytesNoIni(f.readAll());
}

bool booEnlaceAjeno(const QString& strFichero) {
    const QByteArray bytEnlace = QFile::encodeName(strFichero);
    struct stat stEnlace {};
    // lstat looks at the link itself, not at what it names. A plain file or a missing name is no
    // link, so it is never foreign.
    if (::lstat(bytEnlace.constData(), &stEnlace) != 0 || !S_ISLNK(stEnlace.st_mode)) return false;
    // Only a link of the user's own, in a folder of the user's that nobody else can write, on a
    // disk of this machine (or, on the network, under the home folder) can only be the user's.
    const QString strCarpeta = QDir::cleanPath(QFileInfo(strFichero).absolutePath());
    const QByteArray bytCarpeta = QFile::encodeName(strCarpeta);
    struct stat stCarpeta {};
    // When the folder cannot be examined the link counts as foreign, and the write is refused.
    if (::stat(bytCarpeta.constData(), &stCarpeta) != 0) return true;
    const uid_t uid = ::geteuid();
    // 022 picks the write bits of group and others: a folder with mode 0775 leaves 020 and the
    // link is foreign, while 0755 leaves 0 and goes on to the next test.
    if (stEnlace.st_uid != uid || stCarpeta.st_uid != uid || (stCarpeta.st_mode & 022) != 0) return true;
    return booSistemaDeRed(bytCarpeta) && !booDentroDeCasa(strCarpeta);
}

// The file as it is on disk: names differing only in case are the same file to the system
// (written as "PAZ83_2005.INI", found as "paz83_2005.ini"); a new file goes into the real folder.
QString strFicheroReal(const QString& strFichero) {
    const QFileInfo fi(strFichero);
    // A link whose target is missing fails exists() but is still a link. Its name is kept as
    // given, so that booEnlaceAjeno and booGuardar see the link and not some other spelling.
    if (fi.exists() || fi.isSymLink()) return strFichero;
    return strResolverMayusculas(strFichero);
}

// ---------------------------------------------------------------------------------------------
// DocumentoIni

void DocumentoIni::Vaciar() {
    // Everything derived from the old bytes goes together, because lines hold offsets into
    // m_bytOriginal and sections hold indexes into m_lineas. The empty joined text is already
    // correct, hence the flag is true.
    m_bytOriginal.clear();
    m_lineas.clear();
    m_iPrimera = m_iUltima = -1;
    m_secciones.clear();
    m_hashSecciones.clear();
    m_bytContenido.clear();
    m_booContenidoAlDia = true;
}

bool DocumentoIni::booCargar(const QString& strFichero) {
    // Clearing comes first, so each failure below leaves an empty document. Readers that ignore
    // the result then find nothing and fall back on their defaults.
    Vaciar();
    const QFileInfo fi(strFichero);
    if (!fi.exists()) return true; // read as an empty file; a write creates it
    if (fi.isDir()) return false;
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray byt = f.readAll();
    // readAll can return part of a file when a read fails, so the error is checked before any byte
    // is kept; a later save of a partial document would cut the file short.
    if (f.error() != QFileDevice::NoError || booBytesNoIni(byt)) return false;
    m_bytOriginal = std::move(byt);
    Analizar();
    return true;
}

void DocumentoIni::CargarBytes(const QByteArray& bytContenido) {
    Vaciar();
    m_bytOriginal = bytContenido;
    Analizar();
}

QByteArrayView DocumentoIni::Bytes(const Linea& linea) const {
    // The view points into the line's own array or the original bytes, so it must not be used
    // after that storage is changed.
    if (linea.booPropia) return QByteArrayView(linea.bytPropio);
    return QByteArrayView(m_bytOriginal).sliced(linea.inicio, linea.longitud);
}

// The line's text and type from its bytes alone, as a reading of the whole file finds them.
// Section names are decoded here, key names when their section is first searched.
void DocumentoIni::AnalizarLinea(Linea& linea) const {
    // The caller must set linea.anterior beforehand, as it tells whether this is the first line,
    // the only place where a byte order mark is skipped.
    const QByteArrayView byt = Bytes(linea);
    const char* p = byt.data();
    const qsizetype n = byt.size();
    qsizetype iTexto = 0;
    // A UTF-8 byte order mark left by an editor is not part of the first line's text.
    if (linea.anterior < 0 && n >= 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF)
        iTexto = 3;
    // Strips one LF and then one CR: "[A]\r\n" has n = 5, j = 4 and fin = 3, while "x=1\n" has j =
    // 3 and fin = 3. The bytes from fin on are the line's own ending, which a rewrite keeps.
    const qsizetype j = n > 0 && p[n - 1] == '\n' ? n - 1 : n;
    linea.fin = (j > iTexto && p[j - 1] == '\r') ? j - 1 : j;
    linea.tipo = kOtra;
    linea.strNombre = QString();
    qsizetype k = iTexto;
    while (k < linea.fin && (p[k] == ' ' || p[k] == '\t'))
        ++k;
    if (k < linea.fin && p[k] == '[') {
        const qsizetype iCierre = byt.sliced(k + 1, linea.fin - k - 1).indexOf(']');
        // Without a ']' the name runs to the end of the text, so "[Red" is section "Red". Whatever
        // follows the ']' is ignored.
        const qsizetype iFinNombre = iCierre < 0 ? linea.fin : k + 1 + iCierre;
        linea.tipo = kCabecera;
        linea.strNombre = strNombreAnsi(byt.sliced(k + 1, iFinNombre - k - 1));
    } else if (k < linea.fin && p[k] != ';' && byt.sliced(k, linea.fin - k).indexOf('=') > 0) {
        // Something must stand before the '=': "=5" finds it at position 0 and stays kOtra.
        // Decoding the name is put off, as the line's section may never be searched.
        linea.tipo = kPosibleClave;
    }
}

void DocumentoIni::LeerNombreClave(Linea& linea) const {
    // Lines already settled are left alone, so a call on any line, or a second call, does no harm.
    if (linea.tipo != kPosibleClave) return;
    const QByteArrayView byt = Bytes(linea);
    qsizetype k = linea.anterior < 0 && byt.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (k < linea.fin && (byt[k] == ' ' || byt[k] == '\t'))
        ++k;
    // The search cannot fail, because AnalizarLinea gave this type only after finding an '=' past
    // the same blanks.
    const qsizetype iIgual = k + byt.sliced(k, linea.fin - k).indexOf('=');
    linea.strNombre = strNombreAnsi(byt.sliced(k, iIgual - k));
    // The loop above skips only spaces and tabs, but trimmed() removes other white space too: a
    // vertical tab before the '=' leaves an empty name, and the line is not a key.
    linea.tipo = linea.strNombre.isEmpty() ? kOtra : kClave;
}

void DocumentoIni::Analizar() {
    const qsizetype nTotal = m_bytOriginal.size();
    const char* p = m_bytOriginal.constData();
    // One more than the number of LFs is the most lines there can be, the extra one being a last
    // line without an end: "[A]\nx=1" has one LF and two lines.
    m_lineas.reserve(size_t(std::count(p, p + nTotal, '\n')) + 1);
    for (qsizetype i = 0; i < nTotal;) {
        const char* pSalto = static_cast<const char*>(std::memchr(p + i, '\n', size_t(nTotal - i)));
        // Each line takes its LF with it, so the lines joined give back the exact bytes. For
        // "[A]\nx=1" the first line starts at 0 with length 4, the second at 4 with length 3.
        const qsizetype iSiguiente = pSalto != nullptr ? (pSalto - p) + 1 : nTotal;
        const int iLinea = int(m_lineas.size());
        Linea linea;
        linea.inicio = i;
        linea.longitud = iSiguiente - i;
        // Set before AnalizarLinea, which relies on it to recognise the first line.
        linea.anterior = m_iUltima;
        AnalizarLinea(linea);
        m_lineas.push_back(std::move(linea));
        if (m_iUltima >= 0)
            m_lineas[size_t(m_iUltima)].siguiente = iLinea;
        else
            m_iPrimera = iLinea;
        m_iUltima = iLinea;
        i = iSiguiente;

        if (m_lineas.back().tipo != kCabecera) continue;
        // Lines before the first header join no section, so lookups never find keys there, yet
        // they are still written back.
        const QString strClave = m_lineas.back().strNombre.toCaseFolded();
        auto it = m_hashSecciones.find(strClave);
        if (it == m_hashSecciones.end()) {
            it = m_hashSecciones.insert(strClave, int(m_secciones.size()));
            m_secciones.emplace_back();
        }
        Seccion& seccion = m_secciones[size_t(*it)];
        if (seccion.iPrimeraCabecera < 0)
            seccion.iPrimeraCabecera = iLinea;
        else
            m_lineas[size_t(seccion.iUltimaCabecera)].iOtra = iLinea;
        seccion.iUltimaCabecera = iLinea;
    }
    m_bytContenido = m_bytOriginal;
    m_booContenidoAlDia = true;
}

const QByteArray& DocumentoIni::bytContenido() const {
    if (!m_booContenidoAlDia) {
        // One pass adds up the sizes and a second copies, so the buffer is allocated once. Removed
        // lines are skipped because no link leads to them.
        qsizetype n = 0;
        for (int i = m_iPrimera; i >= 0; i = m_lineas[size_t(i)].siguiente)
            n += Bytes(m_lineas[size_t(i)]).size();
        QByteArray byt;
        byt.reserve(n);
        for (int i = m_iPrimera; i >= 0; i = m_lineas[size_t(i)].siguiente)
            byt.append(Bytes(m_lineas[size_t(i)]));
        m_bytContenido = std::move(byt);
        m_booContenidoAlDia = true;
    }
    return m_bytContenido;
}

DocumentoIni::Seccion* DocumentoIni::pSeccion(const QString& strSeccion) const {
    const auto it = m_hashSecciones.constFind(strSeccion.trimmed().toCaseFolded());
    // The pointer goes into m_secciones and is good only until a section is added there.
    return it != m_hashSecciones.cend() ? &m_secciones[size_t(*it)] : nullptr;
}

// Must be called in file order for the lines of a section, since each line goes to the end of its
// key's chain and becomes its header's last key.
void DocumentoIni::AnotarClave(Seccion& seccion, int iCabecera, int iLinea) const {
    Linea& linea = m_lineas[size_t(iLinea)];
    linea.iCabecera = iCabecera;
    linea.iOtra = -1;
    m_lineas[size_t(iCabecera)].iUltimaClave = iLinea;
    Clave& clave = seccion.hashClaves[linea.strNombre.toCaseFolded()];
    if (clave.iPrimera < 0)
        clave.iPrimera = iLinea;
    else
        m_lineas[size_t(clave.iUltima)].iOtra = iLinea;
    clave.iUltima = iLinea;
}

// Every header's lines up to the next header, in file order.
void DocumentoIni::Indexar(Seccion& seccion) const {
    // A second pass would append the same lines to their chains again, so the flag must stay set
    // once the section is indexed.
    if (seccion.booIndexada) return;
    for (int iCabecera = seccion.iPrimeraCabecera; iCabecera >= 0;
         iCabecera = m_lineas[size_t(iCabecera)].iOtra) {
        m_lineas[size_t(iCabecera)].iUltimaClave = -1;
        for (int i = m_lineas[size_t(iCabecera)].siguiente; i >= 0 && m_lineas[size_t(i)].tipo != kCabecera;
             i = m_lineas[size_t(i)].siguiente) {
            LeerNombreClave(m_lineas[size_t(i)]);
            if (m_lineas[size_t(i)].tipo == kClave) AnotarClave(seccion, iCabecera, i);
        }
    }
    seccion.booIndexada = true;
}

const DocumentoIni::Clave* DocumentoIni::pClave(const QString& strSeccion, const QString& strClave) const {
    Seccion* pS = pSeccion(strSeccion);
    if (pS == nullptr) return nullptr;
    Indexar(*pS);
    const auto it = pS->hashClaves.constFind(strClave.trimmed().toCaseFolded());
    // Points into the section's hash, so it is not to be kept across a change to the keys.
    return it != pS->hashClaves.cend() ? &*it : nullptr;
}

int DocumentoIni::iInsertarTras(int iTras, const QByteArray& byt) {
    // The index the line will have once pushed. Its neighbours are linked to it first, and every
    // reference to a line held by a caller may be invalid after the push.
    const int iLinea = int(m_lineas.size());
    Linea linea;
    linea.bytPropio = byt;
    linea.booPropia = true;
    linea.anterior = iTras;
    // With iTras = -1 the old first line becomes the successor, and m_iPrimera moves to the new
    // one below.
    linea.siguiente = iTras >= 0 ? m_lineas[size_t(iTras)].siguiente : m_iPrimera;
    AnalizarLinea(linea);
    // The name is read at once, as an indexed section is not walked again. Entering the line in
    // the section's index is left to the caller.
    LeerNombreClave(linea);
    if (linea.siguiente >= 0)
        m_lineas[size_t(linea.siguiente)].anterior = iLinea;
    else
        m_iUltima = iLinea;
    if (iTras >= 0)
        m_lineas[size_t(iTras)].siguiente = iLinea;
    else
        m_iPrimera = iLinea;
    m_lineas.push_back(std::move(linea));
    m_booContenidoAlDia = false;
    return iLinea;
}

void DocumentoIni::Quitar(int iLinea) {
    Linea& linea = m_lineas[size_t(iLinea)];
    if (linea.booBorrada) return;
    // Both neighbours, or the ends of the list, are joined before the line is reset, because the
    // reset wipes its links.
    if (linea.anterior >= 0)
        m_lineas[size_t(linea.anterior)].siguiente = linea.siguiente;
    else
        m_iPrimera = linea.siguiente;
    if (linea.siguiente >= 0)
        m_lineas[size_t(linea.siguiente)].anterior = linea.anterior;
    else
        m_iUltima = linea.anterior;
    // The slot stays in the vector, now empty, so the indexes held by other lines and by the
    // sections still name the same lines. Callers must copy any link they need before this.
    linea = Linea();
    linea.booBorrada = true;
    m_booContenidoAlDia = false;
}

void DocumentoIni::TerminarLinea(int iLinea) {
    Linea& linea = m_lineas[size_t(iLinea)];
    const QByteArrayView byt = Bytes(linea);
    if (byt.endsWith('\n')) return;
    // Only the last line can lack it: "x=1\r" becomes "x=1\r\r\n" and is read again as a whole
    // (its type and name stay as they were).
    linea.bytPropio = byt.toByteArray() + bytFinLinea;
    linea.booPropia = true;
    const int tipo = linea.tipo;
    AnalizarLinea(linea);
    // A line not yet indexed stays kPosibleClave, so that Indexar settles it later together with
    // the rest of its section.
    if (tipo != kPosibleClave) LeerNombreClave(linea);
    m_booContenidoAlDia = false;
}

QString DocumentoIni::strValorLinea(const Linea& linea) const {
    const QString strTexto = strDesdeAnsi(Bytes(linea).first(linea.fin).toByteArray());
    // Only the first '=' splits, so "a=b=c" gives "b=c". Trimming comes before the quote test, so
    // blanks around the quotes go and those inside stay: x = " a " gives " a " with its blanks.
    QString strValor = strTexto.mid(strTexto.indexOf(u'=') + 1).trimmed();
    // The length test keeps a lone quote as it is, since its first and last character are the same
    // one. An unmatched pair such as "abc' is also returned whole.
    if (strValor.size() >= 2 && (strValor.front() == u'"' || strValor.front() == u'\'') &&
        strValor.back() == strValor.front())
        strValor = strValor.mid(1, strValor.size() - 2);
    return strValor;
}

bool DocumentoIni::booLeer(const QString& strSeccion, const QString& strClave, QString& strValor) const {
    // Cleared first, so the caller gets an empty text, not its old one, when the key is missing.
    strValor.clear();
    const Clave* pC = pClave(strSeccion, strClave);
    if (pC == nullptr) return false;
    strValor = strValorLinea(m_lineas[size_t(pC->iPrimera)]); // the first one in the file wins
    return true;
}

QString DocumentoIni::strLeer(const QString& strSeccion, const QString& strClave,
                              const QString& strDefecto) const {
    QString strValor;
    if (booLeer(strSeccion, strClave, strValor)) return strValor;
    // Only the default loses its trailing blanks here; its leading blanks are kept.
    return strSinBlancosFinales(strDefecto);
}

bool DocumentoIni::booExisteSeccion(const QString& strSeccion) const {
    return pSeccion(strSeccion) != nullptr;
}

bool DocumentoIni::booExisteClave(const QString& strSeccion, const QString& strClave) const {
    return pClave(strSeccion, strClave) != nullptr;
}

QStringList DocumentoIni::lstClaves(const QString& strSeccion) const {
    QStringList lst;
    Seccion* pS = pSeccion(strSeccion);
    if (pS == nullptr) return lst;
    Indexar(*pS);
    // The lines are walked because a hash keeps no order. Names are compared folded but returned
    // as first spelled: "Ruta" followed by "RUTA" lists only "Ruta".
    QSet<QString> setVistas;
    for (int iCabecera = pS->iPrimeraCabecera; iCabecera >= 0;
         iCabecera = m_lineas[size_t(iCabecera)].iOtra) {
        for (int i = m_lineas[size_t(iCabecera)].siguiente; i >= 0 && m_lineas[size_t(i)].tipo != kCabecera;
             i = m_lineas[size_t(i)].siguiente) {
            const Linea& linea = m_lineas[size_t(i)];
            if (linea.tipo != kClave) continue;
            const QString strClave = linea.strNombre.toCaseFolded();
            if (setVistas.contains(strClave)) continue;
            setVistas.insert(strClave);
            lst.append(linea.strNombre);
        }
    }
    return lst;
}

QStringList DocumentoIni::lstSecciones() const {
    QStringList lst;
    // A removed section keeps its slot, since m_hashSecciones stores positions in this vector. Its
    // first header is -1, so it must be skipped before that index is used.
    for (const Seccion& seccion : m_secciones)
        if (!seccion.booBorrada) lst.append(m_lineas[size_t(seccion.iPrimeraCabecera)].strNombre);
    return lst;
}

bool DocumentoIni::booEscribir(const QString& strSeccion, const QString& strClave, const QString& strValor) {
    // All checks come before the first change, so a refusal leaves the document as it was.
    if (!booSeccionValida(strSeccion) || !booClaveValida(strClave) || !booValorValido(strValor)) return false;
    const QString strNombreClave = strClave.trimmed();
    const QByteArray bytValor = bytAAnsi(strValor);
    const QByteArray bytNueva = bytAAnsi(strNombreClave) + '=' + bytValor + bytFinLinea;

    if (Seccion* pS = pSeccion(strSeccion)) {
        Indexar(*pS);
        const auto it = pS->hashClaves.constFind(strNombreClave.toCaseFolded());
        if (it != pS->hashClaves.cend()) {
            // The key's first line, in place: its indentation and its name as the file spells them
            // are kept.
            Linea& linea = m_lineas[size_t(it->iPrimera)];
            const QByteArrayView byt = Bytes(linea);
            qsizetype iFinNombre = byt.indexOf('=');
            // Blanks around the '=' are dropped, the indentation is not: writing "new" to "  Name
            // = old" finds the '=' at 7, steps back to 6, and gives "  Name=new".
            while (iFinNombre > 0 && (byt[iFinNombre - 1] == ' ' || byt[iFinNombre - 1] == '\t'))
                --iFinNombre;
            const QByteArray bytLinea = byt.first(iFinNombre).toByteArray() + '=' + bytValor;
            if (byt.first(linea.fin) != bytLinea) {
                // The line's own ending is put back after the new text, so an LF-only line stays
                // LF-only. bytLinea is a copy, which matters because byt may look into the array
                // being replaced.
                linea.bytPropio = bytLinea + byt.sliced(linea.fin).toByteArray();
                linea.booPropia = true;
                AnalizarLinea(linea); // the same name: only the value changed
                LeerNombreClave(linea);
                m_booContenidoAlDia = false;
            }
            return true;
        }
        // After the last key under the section's first header, or right after the header.
        const int iCabecera = pS->iPrimeraCabecera;
        // Using the last key and not the end of the section puts the new key before any comments
        // or blank lines that follow that key.
        const int iUltima = m_lineas[size_t(iCabecera)].iUltimaClave;
        const int iTras = iUltima >= 0 ? iUltima : iCabecera;
        // The line before must end first, or the new key would run on in the same line: "x=1" and
        // "y=2" would become "x=1y=2".
        TerminarLinea(iTras);
        const int iLinea = iInsertarTras(iTras, bytNueva);
        if (m_lineas[size_t(iLinea)].tipo == kClave) AnotarClave(*pS, iCabecera, iLinea);
        return true;
    }

    // A new section at the end of the file.
    if (m_iUltima >= 0) TerminarLinea(m_iUltima);
    const int iCabecera = iInsertarTras(m_iUltima, '[' + bytAAnsi(strSeccion.trimmed()) + ']' + bytFinLinea);
    const int iLinea = iInsertarTras(iCabecera, bytNueva);
    // Taken from the line as parsed back from its bytes, so the hash holds the name a fresh load
    // of the file would find.
    const QString strClaveSeccion = m_lineas[size_t(iCabecera)].strNombre.toCaseFolded();
    auto it = m_hashSecciones.find(strClaveSeccion);
    if (it == m_hashSecciones.end()) {
        it = m_hashSecciones.insert(strClaveSeccion, int(m_secciones.size()));
        m_secciones.emplace_back();
        // There are no other lines to index, and the key is noted directly below. Left false, a
        // later Indexar would note that key a second time.
        m_secciones.back().booIndexada = true;
    }
    Seccion& seccion = m_secciones[size_t(*it)];
    if (seccion.iPrimeraCabecera < 0)
        seccion.iPrimeraCabecera = iCabecera;
    else
        m_lineas[size_t(seccion.iUltimaCabecera)].iOtra = iCabecera;
    seccion.iUltimaCabecera = iCabecera;
    // In a section not yet indexed the key is left for Indexar, which will reach it through the
    // header chained above.
    if (seccion.booIndexada && m_lineas[size_t(iLinea)].tipo == kClave)
        AnotarClave(seccion, iCabecera, iLinea);
    return true;
}

bool DocumentoIni::booBorrarClave(const QString& strSeccion, const QString& strClave) {
    Seccion* pS = pSeccion(strSeccion);
    if (pS == nullptr) return true;
    Indexar(*pS);
    const auto it = pS->hashClaves.find(strClave.trimmed().toCaseFolded());
    if (it == pS->hashClaves.end()) return true;
    // Every line of the key; a header whose last key goes gets the key before it.
    for (int i = it->iPrimera; i >= 0;) {
        const Linea& linea = m_lineas[size_t(i)];
        // Copied now because Quitar resets the line and its link.
        const int iSiguiente = linea.iOtra;
        Linea& cabecera = m_lineas[size_t(linea.iCabecera)];
        if (cabecera.iUltimaClave == i) {
            int j = linea.anterior;
            while (j != linea.iCabecera && m_lineas[size_t(j)].tipo != kClave)
                j = m_lineas[size_t(j)].anterior;
            cabecera.iUltimaClave = j != linea.iCabecera ? j : -1;
        }
        Quitar(i);
        i = iSiguiente;
    }
    pS->hashClaves.erase(it);
    return true;
}

bool DocumentoIni::booBorrarSeccion(const QString& strSeccion) {
    const auto itSeccion = m_hashSecciones.find(strSeccion.trimmed().toCaseFolded());
    if (itSeccion == m_hashSecciones.end()) return true;
    Seccion& seccion = m_secciones[size_t(*itSeccion)];
    // Each header with every line up to the next header.
    for (int iCabecera = seccion.iPrimeraCabecera; iCabecera >= 0;) {
        // The chain to the next header is read before the header is removed, as its links are
        // wiped with it.
        const int iOtra = m_lineas[size_t(iCabecera)].iOtra;
        int i = iCabecera;
        // The first line is itself a header, so the test for a header comes after the removal;
        // tested first, the loop would stop at once.
        do {
            const int iSiguiente = m_lineas[size_t(i)].siguiente;
            Quitar(i);
            i = iSiguiente;
        } while (i >= 0 && m_lineas[size_t(i)].tipo != kCabecera);
        iCabecera = iOtra;
    }
    // The old key index points to lines now removed, so it is dropped. Writing the same name later
    // starts a new section at the end of the file.
    seccion = Seccion();
    seccion.booBorrada = true;
    m_hashSecciones.erase(itSeccion);
    return true;
}

bool DocumentoIni::booGuardar(const QString& strFichero) const {
    if (strFichero.isEmpty() || booEnlaceAjeno(strFichero)) return false;
    // Through a link, the file it names is replaced and the link stays.
    QString strDestino = strFichero;
    const QFileInfo fiPedido(strFichero);
    if (fiPedido.isSymLink()) strDestino = fiPedido.symLinkTarget();
    const QFileInfo fi(strDestino);
    const QByteArray bytDestino = QFile::encodeName(strDestino);

    struct stat st {};
    // stat decides between replacing and creating, which sets both the first mode of the temporary
    // file and whether a mode is copied to it.
    const bool booExiste = ::stat(bytDestino.constData(), &st) == 0;
    if (booExiste) {
        if (!S_ISREG(st.st_mode)) return false;
        // Read-only (no write permission, or no write bit at all, which even root respects here):
        // left as it is.
        if ((st.st_mode & 0222) == 0 || ::access(bytDestino.constData(), W_OK) != 0) return false;
    }
    const QString strCarpeta = fi.absolutePath();
    if (!QFileInfo(strCarpeta).isDir()) return false;

    // The temporary file: mode 0666 less the umask for a new file, the original's mode otherwise.
    QString strTemporal;
    int fd = -1;
    // O_EXCL makes open fail when the name is taken, and a new random name is then tried, up to
    // 100 times. Any other error ends the save. For "datos.ini" and the number 0xabcd the name is
    // ".datos.ini.0000abcd.tmp".
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        strTemporal =
            strCarpeta + QStringLiteral("/.") + fi.fileName() +
            QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        // When a file is being replaced, its copy is open to its owner only until fchmod below
        // gives it the original's mode, so the content is not exposed more widely in between.
        fd = ::open(QFile::encodeName(strTemporal).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    booExiste ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    const QByteArray bytTemporal = QFile::encodeName(strTemporal);
    bool booBien = booEscribirTodo(fd, bytContenido());
    // fchmod is not reduced by the umask, so the permission bits are copied exactly; 07777 leaves
    // out the file type bits.
    if (booBien && booExiste) booBien = ::fchmod(fd, st.st_mode & 07777) == 0;
    // The data must reach the disk before the rename, or a crash could leave the file's name on
    // incomplete content. The close that follows runs even after a failure, and its own error also
    // stops the rename.
    if (booBien) booBien = ::fsync(fd) == 0;
    if (::close(fd) != 0) booBien = false;
    if (booBien) booBien = ::rename(bytTemporal.constData(), bytDestino.constData()) == 0;
    // After any failure the temporary file is removed, and the target, touched only by a rename
    // that succeeds, still has its old content.
    if (!booBien) ::unlink(bytTemporal.constData());
    return booBien;
}

// ---------------------------------------------------------------------------------------------
// Functions on a file

QString strLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                   const QString& strDefecto) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    // The result can be ignored: a failed load leaves the document empty, so the lookup gives the
    // default.
    doc.booCargar(strReal);
    return doc.strLeer(strSeccion, strClave, strDefecto);
}

bool booLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                QString& strValor) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    doc.booCargar(strReal);
    return doc.booLeer(strSeccion, strClave, strValor);
}

bool booExisteClave(const QString& strFichero, const QString& strSeccion, const QString& strClave) {
    QString strValor;
    return booLeerIni(strFichero, strSeccion, strClave, strValor);
}

bool booExisteSeccion(const QString& strFichero, const QString& strSeccion) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    doc.booCargar(strReal);
    return doc.booExisteSeccion(strSeccion);
}

int intLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
               int intDefecto) {
    QString strValor;
    if (!booLeerIni(strFichero, strSeccion, strClave, strValor)) return intDefecto;
    qsizetype i = 0;
    // The value comes trimmed, but blanks that stood inside quotes are still there: "\" 5\""
    // reaches this point as " 5" and must give 5.
    while (i < strValor.size() && (strValor.at(i) == u' ' || strValor.at(i) == u'\t'))
        ++i;
    bool booNegativo = false;
    if (i < strValor.size() && (strValor.at(i) == u'-' || strValor.at(i) == u'+')) {
        booNegativo = strValor.at(i) == u'-';
        ++i;
    }
    // A sign with no digit after it, an empty value or plain text gives the default. Once digits
    // have begun, whatever follows them is ignored: "-12abc" gives -12.
    if (i >= strValor.size() || strValor.at(i) < u'0' || strValor.at(i) > u'9') return intDefecto;
    qint64 lng = 0;
    for (; i < strValor.size() && strValor.at(i) >= u'0' && strValor.at(i) <= u'9'; ++i) {
        lng = lng * 10 + (strValor.at(i).unicode() - u'0');
        // Held at 2147483648 on every digit, so the next multiplication by 10 cannot overflow 64
        // bits. That is one more than INT_MAX, so that "-2147483648" comes out exactly, while the
        // same number without a sign is cut to INT_MAX below.
        if (lng > qint64(INT_MAX) + 1) lng = qint64(INT_MAX) + 1;
    }
    if (booNegativo) lng = -lng;
    if (lng > INT_MAX) return INT_MAX;
    if (lng < INT_MIN) return INT_MIN;
    return int(lng);
}

QStringList lstClavesIni(const QString& strFichero, const QString& strSeccion) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    doc.booCargar(strReal);
    return doc.lstClaves(strSeccion);
}

QStringList lstSeccionesIni(const QString& strFichero) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    doc.booCargar(strReal);
    return doc.lstSecciones();
}

bool booEscribirIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                    const QString& strValor) {
    const QString strReal = strFicheroReal(strFichero);
    // Not even locked: the lock would create the file the link names.
    if (booEnlaceAjeno(strReal)) return false;
    // Asked before the lock, which may create an empty file in place of a missing one.
    const bool booExistia = QFileInfo::exists(strReal);
    CambioIni cambio(strReal, true);
    DocumentoIni doc;
    if (!doc.booCargar(strReal)) return false;
    // A copy and not a reference, because bytContenido returns the document's own cache, which the
    // edit causes to be rebuilt.
    const QByteArray bytAntes = doc.bytContenido();
    if (!doc.booEscribir(strSeccion, strClave, strValor)) return false;
    // Writing the value that is already there ends without replacing the file. A file missing at
    // the start is saved in any case.
    if (doc.bytContenido() == bytAntes && booExistia) return true;
    return cambio.booGuardar(doc);
}

bool booBorrarClaveIni(const QString& strFichero, const QString& strSeccion, const QString& strClave) {
    const QString strReal = strFicheroReal(strFichero);
    if (booEnlaceAjeno(strReal)) return false;
    // Built with false, so a removal does not create a missing file. That file then loads as
    // empty, nothing changes, and the answer is true.
    CambioIni cambio(strReal, false);
    DocumentoIni doc;
    if (!doc.booCargar(strReal)) return false;
    const QByteArray bytAntes = doc.bytContenido();
    doc.booBorrarClave(strSeccion, strClave);
    if (doc.bytContenido() == bytAntes) return true;
    return cambio.booGuardar(doc);
}

bool booBorrarSeccionIni(const QString& strFichero, const QString& strSeccion) {
    const QString strReal = strFicheroReal(strFichero);
    if (booEnlaceAjeno(strReal)) return false;
    CambioIni cambio(strReal, false);
    DocumentoIni doc;
    if (!doc.booCargar(strReal)) return false;
    const QByteArray bytAntes = doc.bytContenido();
    doc.booBorrarSeccion(strSeccion);
    // When the section was not there the bytes are equal, and the call succeeds without a save,
    // even on a file that could not be written.
    if (doc.bytContenido() == bytAntes) return true;
    return cambio.booGuardar(doc);
}

} // namespace Plataforma
