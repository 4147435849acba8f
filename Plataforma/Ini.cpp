#include "Ini.h"

#include "Carpetas.h"
#include "CodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plataforma {
namespace {

const QByteArray bytFinLinea("\r\n");

bool booMismoNombre(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool booTieneSaltoONulo(const QString& str) {
    return str.contains(u'\r') || str.contains(u'\n') || str.contains(QChar(u'\0'));
}

bool booSeccionValida(const QString& strSeccion) {
    const QString str = strSeccion.trimmed();
    return !str.isEmpty() && !booTieneSaltoONulo(str) && !str.contains(u']') && booRepresentableAnsi(str);
}

bool booClaveValida(const QString& strClave) {
    const QString str = strClave.trimmed();
    return !str.isEmpty() && !booTieneSaltoONulo(str) && !str.contains(u'=') && !str.startsWith(u'[') &&
           !str.startsWith(u';') && booRepresentableAnsi(str);
}

bool booValorValido(const QString& strValor) {
    return !booTieneSaltoONulo(strValor) && booRepresentableAnsi(strValor);
}

QString strSinBlancosFinales(const QString& str) {
    qsizetype n = str.size();
    while (n > 0 && (str.at(n - 1) == u' ' || str.at(n - 1) == u'\t'))
        --n;
    return str.left(n);
}

bool booEscribirTodo(int fd, const QByteArray& byt) {
    const char* p = byt.constData();
    qsizetype nQuedan = byt.size();
    while (nQuedan > 0) {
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

// The file as it is on disk: names differing only in case are the same file to the system
// (written as "PAZ83_2005.INI", found as "paz83_2005.ini"); a new file goes into the real folder.
QString strFicheroReal(const QString& strFichero) {
    const QFileInfo fi(strFichero);
    if (fi.exists() || fi.isSymLink()) return strFichero;
    return strResolverMayusculas(strFichero);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// DocumentoIni

bool DocumentoIni::booCargar(const QString& strFichero) {
    m_bytContenido.clear();
    m_lineas.clear();
    const QFileInfo fi(strFichero);
    if (!fi.exists()) return true; // read as an empty file; a write creates it
    if (fi.isDir()) return false;
    QFile f(strFichero);
    if (!f.open(QIODevice::ReadOnly)) return false;
    m_bytContenido = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        m_bytContenido.clear();
        return false;
    }
    Analizar();
    return true;
}

void DocumentoIni::CargarBytes(const QByteArray& bytContenido) {
    m_bytContenido = bytContenido;
    Analizar();
}

void DocumentoIni::Analizar() {
    m_lineas.clear();
    const qsizetype nTotal = m_bytContenido.size();
    const char* p = m_bytContenido.constData();
    qsizetype i = 0;
    // A UTF-8 byte order mark left by an editor is not part of the first line's text.
    if (nTotal >= 3 && uchar(p[0]) == 0xEF && uchar(p[1]) == 0xBB && uchar(p[2]) == 0xBF) i = 3;
    bool booPrimera = true;
    while (i < nTotal) {
        Linea linea;
        linea.inicio = booPrimera ? 0 : i;
        booPrimera = false;
        const qsizetype iTexto = i;
        qsizetype j = i;
        while (j < nTotal && p[j] != '\n')
            ++j;
        linea.siguiente = j < nTotal ? j + 1 : j;
        linea.fin = (j > iTexto && p[j - 1] == '\r') ? j - 1 : j;
        // Only the names are decoded: values are read when asked for.
        qsizetype k = iTexto;
        while (k < linea.fin && (p[k] == ' ' || p[k] == '\t'))
            ++k;
        if (k < linea.fin && p[k] == '[') {
            const qsizetype iCierre = QByteArrayView(p + k + 1, linea.fin - k - 1).indexOf(']');
            const qsizetype iFinNombre = iCierre < 0 ? linea.fin : k + 1 + iCierre;
            linea.tipo = 1;
            linea.strNombre = strDesdeAnsi(m_bytContenido.mid(k + 1, iFinNombre - k - 1)).trimmed();
        } else if (k < linea.fin && p[k] != ';') {
            const qsizetype iIgual = k + QByteArrayView(p + k, linea.fin - k).indexOf('=');
            if (iIgual > k) {
                linea.strNombre = strDesdeAnsi(m_bytContenido.mid(k, iIgual - k)).trimmed();
                if (!linea.strNombre.isEmpty()) linea.tipo = 2;
            }
        }
        m_lineas.push_back(std::move(linea));
        i = m_lineas.back().siguiente;
    }
}

std::vector<int> DocumentoIni::Secciones(const QString& strSeccion) const {
    const QString strNombre = strSeccion.trimmed();
    std::vector<int> v;
    for (int i = 0; i < int(m_lineas.size()); ++i)
        if (m_lineas[size_t(i)].tipo == 1 && booMismoNombre(m_lineas[size_t(i)].strNombre, strNombre))
            v.push_back(i);
    return v;
}

int DocumentoIni::FinSeccion(int iCabecera) const {
    int i = iCabecera + 1;
    while (i < int(m_lineas.size()) && m_lineas[size_t(i)].tipo != 1)
        ++i;
    return i;
}

QString DocumentoIni::strValorLinea(const Linea& linea) const {
    const QString strTexto = strDesdeAnsi(m_bytContenido.mid(linea.inicio, linea.fin - linea.inicio));
    QString strValor = strTexto.mid(strTexto.indexOf(u'=') + 1).trimmed();
    if (strValor.size() >= 2 && (strValor.front() == u'"' || strValor.front() == u'\'') &&
        strValor.back() == strValor.front())
        strValor = strValor.mid(1, strValor.size() - 2);
    return strValor;
}

bool DocumentoIni::booLeer(const QString& strSeccion, const QString& strClave, QString& strValor) const {
    strValor.clear();
    const QString strNombre = strClave.trimmed();
    for (int iCabecera : Secciones(strSeccion)) {
        const int iFin = FinSeccion(iCabecera);
        for (int i = iCabecera + 1; i < iFin; ++i) {
            const Linea& linea = m_lineas[size_t(i)];
            if (linea.tipo == 2 && booMismoNombre(linea.strNombre, strNombre)) {
                strValor = strValorLinea(linea);
                return true;
            }
        }
    }
    return false;
}

QString DocumentoIni::strLeer(const QString& strSeccion, const QString& strClave,
                              const QString& strDefecto) const {
    QString strValor;
    if (booLeer(strSeccion, strClave, strValor)) return strValor;
    return strSinBlancosFinales(strDefecto);
}

bool DocumentoIni::booExisteSeccion(const QString& strSeccion) const {
    return !Secciones(strSeccion).empty();
}

bool DocumentoIni::booExisteClave(const QString& strSeccion, const QString& strClave) const {
    QString strValor;
    return booLeer(strSeccion, strClave, strValor);
}

QStringList DocumentoIni::lstClaves(const QString& strSeccion) const {
    QStringList lst;
    QSet<QString> setVistas;
    for (int iCabecera : Secciones(strSeccion)) {
        const int iFin = FinSeccion(iCabecera);
        for (int i = iCabecera + 1; i < iFin; ++i) {
            const Linea& linea = m_lineas[size_t(i)];
            if (linea.tipo != 2) continue;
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
    QSet<QString> setVistas;
    for (const Linea& linea : m_lineas) {
        if (linea.tipo != 1) continue;
        const QString strSeccion = linea.strNombre.toCaseFolded();
        if (setVistas.contains(strSeccion)) continue;
        setVistas.insert(strSeccion);
        lst.append(linea.strNombre);
    }
    return lst;
}

void DocumentoIni::Reemplazar(qsizetype inicio, qsizetype fin, const QByteArray& bytNuevo) {
    m_bytContenido.replace(inicio, fin - inicio, bytNuevo);
}

bool DocumentoIni::booEscribir(const QString& strSeccion, const QString& strClave, const QString& strValor) {
    if (!booSeccionValida(strSeccion) || !booClaveValida(strClave) || !booValorValido(strValor)) return false;
    const QString strNombreClave = strClave.trimmed();
    const QByteArray bytValor = bytAAnsi(strValor);
    const std::vector<int> vSecciones = Secciones(strSeccion);

    // The key's line, in place: its indentation and its name as the file spells them are kept.
    for (int iCabecera : vSecciones) {
        const int iFin = FinSeccion(iCabecera);
        for (int i = iCabecera + 1; i < iFin; ++i) {
            const Linea& linea = m_lineas[size_t(i)];
            if (linea.tipo != 2 || !booMismoNombre(linea.strNombre, strNombreClave)) continue;
            const qsizetype iIgual = m_bytContenido.indexOf('=', linea.inicio);
            qsizetype iFinNombre = iIgual;
            while (iFinNombre > linea.inicio &&
                   (m_bytContenido.at(iFinNombre - 1) == ' ' || m_bytContenido.at(iFinNombre - 1) == '\t'))
                --iFinNombre;
            const QByteArray bytLinea =
                m_bytContenido.mid(linea.inicio, iFinNombre - linea.inicio) + '=' + bytValor;
            if (m_bytContenido.mid(linea.inicio, linea.fin - linea.inicio) != bytLinea) {
                Reemplazar(linea.inicio, linea.fin, bytLinea);
                Analizar();
            }
            return true;
        }
    }

    const QByteArray bytNueva = bytAAnsi(strNombreClave) + '=' + bytValor + bytFinLinea;
    if (!vSecciones.empty()) {
        // After the last key of the section, or right after its header when it has none.
        const int iCabecera = vSecciones.front();
        const int iFin = FinSeccion(iCabecera);
        int iTras = iCabecera;
        for (int i = iCabecera + 1; i < iFin; ++i)
            if (m_lineas[size_t(i)].tipo == 2) iTras = i;
        const Linea& linea = m_lineas[size_t(iTras)];
        if (linea.siguiente == m_bytContenido.size() && !m_bytContenido.endsWith('\n')) // last line, unended
            Reemplazar(linea.siguiente, linea.siguiente, bytFinLinea + bytNueva);
        else
            Reemplazar(linea.siguiente, linea.siguiente, bytNueva);
    } else {
        QByteArray bytSeccion;
        if (!m_bytContenido.isEmpty() && !m_bytContenido.endsWith('\n')) bytSeccion += bytFinLinea;
        bytSeccion += '[' + bytAAnsi(strSeccion.trimmed()) + ']' + bytFinLinea + bytNueva;
        m_bytContenido += bytSeccion;
    }
    Analizar();
    return true;
}

bool DocumentoIni::booBorrarClave(const QString& strSeccion, const QString& strClave) {
    const QString strNombreClave = strClave.trimmed();
    const std::vector<int> vSecciones = Secciones(strSeccion);
    bool booCambio = false;
    for (auto it = vSecciones.rbegin(); it != vSecciones.rend(); ++it) {
        const int iFin = FinSeccion(*it);
        for (int i = iFin - 1; i > *it; --i) {
            const Linea& linea = m_lineas[size_t(i)];
            if (linea.tipo == 2 && booMismoNombre(linea.strNombre, strNombreClave)) {
                Reemplazar(linea.inicio, linea.siguiente, {});
                booCambio = true;
            }
        }
    }
    if (booCambio) Analizar();
    return true;
}

bool DocumentoIni::booBorrarSeccion(const QString& strSeccion) {
    const std::vector<int> vSecciones = Secciones(strSeccion);
    for (auto it = vSecciones.rbegin(); it != vSecciones.rend(); ++it) {
        const int iFin = FinSeccion(*it);
        const qsizetype fin =
            iFin < int(m_lineas.size()) ? m_lineas[size_t(iFin)].inicio : m_bytContenido.size();
        Reemplazar(m_lineas[size_t(*it)].inicio, fin, {});
    }
    if (!vSecciones.empty()) Analizar();
    return true;
}

bool DocumentoIni::booGuardar(const QString& strFichero) const {
    if (strFichero.isEmpty()) return false;
    // Through a link, the file it names is replaced and the link stays.
    QString strDestino = strFichero;
    const QFileInfo fiPedido(strFichero);
    if (fiPedido.isSymLink()) strDestino = fiPedido.symLinkTarget();
    const QFileInfo fi(strDestino);
    const QByteArray bytDestino = QFile::encodeName(strDestino);

    struct stat st {};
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
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        strTemporal =
            strCarpeta + QStringLiteral("/.") + fi.fileName() +
            QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        fd = ::open(QFile::encodeName(strTemporal).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    booExiste ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    const QByteArray bytTemporal = QFile::encodeName(strTemporal);
    bool booBien = booEscribirTodo(fd, m_bytContenido);
    if (booBien && booExiste) booBien = ::fchmod(fd, st.st_mode & 07777) == 0;
    if (booBien) booBien = ::fsync(fd) == 0;
    if (::close(fd) != 0) booBien = false;
    if (booBien) booBien = ::rename(bytTemporal.constData(), bytDestino.constData()) == 0;
    if (!booBien) ::unlink(bytTemporal.constData());
    return booBien;
}

// ---------------------------------------------------------------------------------------------
// Functions on a file

QString strLeerIni(const QString& strFichero, const QString& strSeccion, const QString& strClave,
                   const QString& strDefecto) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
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
    while (i < strValor.size() && (strValor.at(i) == u' ' || strValor.at(i) == u'\t'))
        ++i;
    bool booNegativo = false;
    if (i < strValor.size() && (strValor.at(i) == u'-' || strValor.at(i) == u'+')) {
        booNegativo = strValor.at(i) == u'-';
        ++i;
    }
    if (i >= strValor.size() || strValor.at(i) < u'0' || strValor.at(i) > u'9') return intDefecto;
    qint64 lng = 0;
    for (; i < strValor.size() && strValor.at(i) >= u'0' && strValor.at(i) <= u'9'; ++i) {
        lng = lng * 10 + (strValor.at(i).unicode() - u'0');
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
    DocumentoIni doc;
    if (!doc.booCargar(strReal)) return false;
    const QByteArray bytAntes = doc.bytContenido();
    if (!doc.booEscribir(strSeccion, strClave, strValor)) return false;
    if (doc.bytContenido() == bytAntes && QFileInfo::exists(strReal)) return true;
    return doc.booGuardar(strReal);
}

bool booBorrarClaveIni(const QString& strFichero, const QString& strSeccion, const QString& strClave) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    if (!doc.booCargar(strReal)) return false;
    const QByteArray bytAntes = doc.bytContenido();
    doc.booBorrarClave(strSeccion, strClave);
    if (doc.bytContenido() == bytAntes) return true;
    return doc.booGuardar(strReal);
}

bool booBorrarSeccionIni(const QString& strFichero, const QString& strSeccion) {
    const QString strReal = strFicheroReal(strFichero);
    DocumentoIni doc;
    if (!doc.booCargar(strReal)) return false;
    const QByteArray bytAntes = doc.bytContenido();
    doc.booBorrarSeccion(strSeccion);
    if (doc.bytContenido() == bytAntes) return true;
    return doc.booGuardar(strReal);
}

} // namespace Plataforma
