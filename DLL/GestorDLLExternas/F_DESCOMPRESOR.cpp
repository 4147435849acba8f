#include "F_DESCOMPRESOR.h"

#include "CodePage.h"
#include "CursorEspera.h"
#include "Dialogos.h"
#include "Texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace {

using DLLExt::CursorEspera;

struct CerrarEntrada {
    void operator()(zip_file_t* pEntrada) const {
        if (pEntrada) zip_fclose(pEntrada);
    }
};

constexpr qint64 kLECTURA = 64 * 1024;

// Entry names as the archive holds them: "/" between folders. A backslash is left as it is, for the
// name check to refuse.
QString strNombreEntrada(zip_t* pZip, zip_uint64_t lngIndice) {
    const char* pNombre = zip_get_name(pZip, lngIndice, ZIP_FL_ENC_GUESS);
    if (!pNombre) return {};
    return QString::fromUtf8(pNombre);
}

// One folder level for the user alone: the extracted entries hold the return's data.
bool booCrearCarpetaPrivada(const QString& strCarpeta) {
    return ::mkdir(QFile::encodeName(strCarpeta).constData(), 0700) == 0;
}

// The destination folder, its missing levels created for the user alone.
bool booCrearDestino(const QString& strDestino) {
    const QString strAbsoluta = QDir::cleanPath(QDir().absoluteFilePath(strDestino));
    if (QFileInfo(strAbsoluta).isDir()) return true;
    const QString strPadre = QFileInfo(strAbsoluta).absolutePath();
    if (strPadre == strAbsoluta) return false;
    if (!booCrearDestino(strPadre)) return false;
    return booCrearCarpetaPrivada(strAbsoluta) || QFileInfo(strAbsoluta).isDir();
}

// Creates the folders of a relative path under the base, one level at a time; a link met on the
// way (or anything else than a folder) stops it: it could lead outside the base. The folders it
// made are appended to lstCreadas.
bool booCrearCarpetas(const QString& strBase, const QStringList& lstCarpetas, QString& strCarpeta,
                      bool& booFuera, QStringList& lstCreadas) {
    booFuera = false;
    strCarpeta = strBase;
    for (const QString& strParte : lstCarpetas) {
        strCarpeta += u'/' + strParte;
        const QFileInfo fi(strCarpeta);
        if (fi.isSymLink()) {
            booFuera = true;
            return false;
        }
        if (fi.exists()) {
            if (!fi.isDir()) return false;
            continue;
        }
        if (!booCrearCarpetaPrivada(strCarpeta)) return false;
        lstCreadas.append(strCarpeta);
    }
    return true;
}

bool booRenombrar(const QString& strDe, const QString& strA) {
    return std::rename(QFile::encodeName(strDe).constData(), QFile::encodeName(strA).constData()) == 0;
}

bool booExisteNombre(const QString& strRuta) {
    struct stat st;
    return ::lstat(QFile::encodeName(strRuta).constData(), &st) == 0;
}

// A free name beside a file, for the user alone, to put the file aside under.
QString strNombreApartado(const QString& strCarpeta) {
    QTemporaryFile reserva(strCarpeta + QStringLiteral("/.zj_XXXXXX"));
    if (!reserva.open()) return {};
    reserva.setAutoRemove(false);
    return reserva.fileName();
}

// An entry name that would land outside the folder: the whole archive is refused. No entry has
// its own name yet at that point (the ones read so far wait under temporary names).
void AvisarNombreProhibido(const QString& strArchivoZip, const QString& strNombre) {
    Plataforma::MsgBox(QStringLiteral("El fichero comprimido '") + strArchivoZip +
                           QStringLiteral("' contiene un nombre de archivo no permitido: '") + strNombre +
                           QStringLiteral("'. No se ha descomprimido ningún archivo."),
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       QStringLiteral("Descomprimir"));
}

} // namespace

void F_DESCOMPRESOR::Cerrar::operator()(zip* pZip) const {
    if (pZip) zip_discard(pZip);
}

F_DESCOMPRESOR::F_DESCOMPRESOR() = default;
F_DESCOMPRESOR::~F_DESCOMPRESOR() = default;

void F_DESCOMPRESOR::Descargar() {
    m_zip.reset();
}

bool F_DESCOMPRESOR::booNombreSeguro(const QString& strNombre) {
    if (strNombre.isEmpty() || strNombre != Plataforma::Texto::Trim(strNombre)) return false;
    if (strNombre.startsWith(u'/')) return false;
    for (const QChar ch : strNombre) {
        // Control characters; ":" would be a drive (or a stream) where the archive came from.
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch == u':' || ch == u'\\') return false;
    }
    QStringList lstPartes = strNombre.split(u'/');
    if (strNombre.endsWith(u'/')) lstPartes.removeLast();
    for (const QString& strParte : lstPartes) {
        if (strParte.isEmpty() || strParte == QStringLiteral(".") || strParte == QStringLiteral(".."))
            return false;
    }
    return true;
}

bool F_DESCOMPRESOR::booAbrir() {
    m_zip.reset();
    int intError = 0;
    m_zip.reset(zip_open(QFile::encodeName(m_strArchivoZip).constData(), ZIP_RDONLY, &intError));
    if (!m_zip) return false;
    if (!m_strPassword.isEmpty()) {
        const QByteArray bytPassword = Plataforma::bytAAnsi(m_strPassword);
        if (zip_set_default_password(m_zip.get(), bytPassword.constData()) < 0) {
            m_zip.reset();
            return false;
        }
    }
    return true;
}

qint32 F_DESCOMPRESOR::lngNumeroArchivos() {
    const CursorEspera cursor;
    m_lngResultado = lngABRIR;
    if (m_strArchivoZip.trimmed().isEmpty() || QFileInfo(m_strArchivoZip).isDir() || !booAbrir()) return -1;
    zip_int64_t lngEntradas = zip_get_num_entries(m_zip.get(), 0);
    if (lngEntradas < 0 || lngEntradas > std::numeric_limits<qint32>::max()) return -1;
    if (m_lngEntradasMaximas > 0) lngEntradas = std::min<zip_int64_t>(lngEntradas, m_lngEntradasMaximas);
    m_lngResultado = 0;
    return static_cast<qint32>(lngEntradas);
}

bool F_DESCOMPRESOR::booInformacionArchivo(qint32 lngIndice) {
    const CursorEspera cursor;
    m_strNombreArchivo.clear();
    m_lngResultado = lngABRIR;
    if (!m_zip && !booAbrir()) return false;
    m_lngResultado = lngENTRADA;
    if (lngIndice < 0 || lngIndice >= zip_get_num_entries(m_zip.get(), 0)) return false;
    m_strNombreArchivo = strNombreEntrada(m_zip.get(), static_cast<zip_uint64_t>(lngIndice));
    if (m_strNombreArchivo.isEmpty()) return false;
    m_lngResultado = 0;
    return true;
}

bool F_DESCOMPRESOR::booDescomprimir(QStringList& lstNombres) {
    m_lngFiles = 0;
    m_strMensaje.clear();
    lstNombres.clear();
    const qint32 lngEntradas = lngNumeroArchivos();
    if (lngEntradas < 0) return false;
    m_lngFiles = lngEntradas;
    for (qint32 i = 0; i < lngEntradas; ++i) {
        if (!booInformacionArchivo(i)) return false;
        lstNombres.append(m_strNombreArchivo);
    }
    if (!lstNombres.isEmpty()) {
        const CursorEspera cursor;
        m_lngResultado = lngExtraer();
        if (m_lngResultado != 0) return false;
    }
    return true;
}

qint32 F_DESCOMPRESOR::lngExtraer() {
    if (!m_zip && !booAbrir()) return lngABRIR;
    zip_int64_t lngEntradas = zip_get_num_entries(m_zip.get(), 0);
    if (lngEntradas < 0) return lngABRIR;
    if (m_lngEntradasMaximas > 0) lngEntradas = std::min<zip_int64_t>(lngEntradas, m_lngEntradasMaximas);

    // Every name is checked before anything is written.
    QStringList lstNombres;
    for (zip_int64_t i = 0; i < lngEntradas; ++i) {
        const QString strNombre = strNombreEntrada(m_zip.get(), static_cast<zip_uint64_t>(i));
        if (!booNombreSeguro(strNombre)) {
            AvisarNombreProhibido(m_strArchivoZip, strNombre);
            return lngNOMBRE_PROHIBIDO;
        }
        lstNombres.append(strNombre);
    }

    const QString strDestino = Plataforma::Texto::Trim(m_strCarpetaDestino);
    if (strDestino.isEmpty() || !booCrearDestino(strDestino)) return lngDESTINO;
    const QString strBase = QFileInfo(strDestino).canonicalFilePath();
    if (strBase.isEmpty()) return lngDESTINO;

    // All or nothing: on any failure the folders this extraction made go again (after the
    // temporaries, which the pending entries remove when they are dropped).
    QStringList lstCreadas;
    bool booHecho = false;
    const auto quitarCarpetas = qScopeGuard([&] {
        if (booHecho) return;
        for (auto it = lstCreadas.crbegin(); it != lstCreadas.crend(); ++it)
            QDir().rmdir(*it);
    });
    struct Pendiente {
        std::unique_ptr<QTemporaryFile> temporal;
        QString strFinal;
        QString strCarpeta;
        QString strApartado; // the file that had the name, put aside until the end
        bool booPuesto = false;
    };
    std::vector<Pendiente> pendientes;
    std::vector<char> bytTrozo(static_cast<size_t>(kLECTURA));
    for (zip_int64_t i = 0; i < lngEntradas; ++i) {
        const QString& strNombre = lstNombres.at(static_cast<qsizetype>(i));
        const bool booCarpeta = strNombre.endsWith(u'/');
        QStringList lstPartes = strNombre.split(u'/', Qt::SkipEmptyParts);
        const QString strFichero = booCarpeta ? QString() : lstPartes.takeLast();
        QString strCarpeta;
        bool booFuera = false;
        if (!booCrearCarpetas(strBase, lstPartes, strCarpeta, booFuera, lstCreadas)) {
            if (booFuera) {
                AvisarNombreProhibido(m_strArchivoZip, strNombre);
                return lngNOMBRE_PROHIBIDO;
            }
            return lngDESTINO;
        }
        if (booCarpeta) continue;
        const QString strFinal = strCarpeta + u'/' + strFichero;
        if (QFileInfo(strFinal).isDir()) return lngDESTINO;

        // For the user alone: the entries hold the return's data.
        auto temporal = std::make_unique<QTemporaryFile>(strCarpeta + QStringLiteral("/.zj_XXXXXX"));
        if (!temporal->open()) return lngDESTINO;
        if (m_lngTamañoMaximo > 0) {
            // What the archive says first; what the entry really gives is counted as it is read.
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(m_zip.get(), static_cast<zip_uint64_t>(i), 0, &st) < 0) return lngLECTURA;
            if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > static_cast<zip_uint64_t>(m_lngTamañoMaximo))
                return lngTAMAÑO;
        }
        std::unique_ptr<zip_file_t, CerrarEntrada> entrada(
            zip_fopen_index(m_zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!entrada) return lngLECTURA;
        qint64 lngTotal = 0;
        for (;;) {
            const zip_int64_t lngLeido = zip_fread(entrada.get(), bytTrozo.data(), bytTrozo.size());
            if (lngLeido < 0) return lngLECTURA;
            if (lngLeido == 0) break;
            lngTotal += lngLeido;
            if (m_lngTamañoMaximo > 0 && lngTotal > m_lngTamañoMaximo) return lngTAMAÑO;
            if (temporal->write(bytTrozo.data(), lngLeido) != lngLeido) return lngDESTINO;
        }
        // The checksum is checked once the entry was read whole.
        if (zip_fclose(entrada.release()) != 0) return lngLECTURA;
        if (!temporal->flush()) return lngDESTINO;
        temporal->close();
        if (temporal->error() != QFileDevice::NoError) return lngDESTINO;
        pendientes.push_back({std::move(temporal), strFinal, strCarpeta, {}, false});
    }
    // Every entry was read whole: now they take their names. A link or file in the way is put
    // aside first (moved, never written through), so that a name that cannot be given undoes the
    // ones given before it and gives the user's files back.
    auto deshacer = [&] {
        for (auto it = pendientes.rbegin(); it != pendientes.rend(); ++it) {
            if (it->booPuesto) ::unlink(QFile::encodeName(it->strFinal).constData());
            if (!it->strApartado.isEmpty()) booRenombrar(it->strApartado, it->strFinal);
        }
    };
    for (Pendiente& p : pendientes) {
        if (booExisteNombre(p.strFinal)) {
            p.strApartado = strNombreApartado(p.strCarpeta);
            if (p.strApartado.isEmpty() || !booRenombrar(p.strFinal, p.strApartado)) {
                if (!p.strApartado.isEmpty()) ::unlink(QFile::encodeName(p.strApartado).constData());
                p.strApartado.clear();
                deshacer();
                return lngDESTINO;
            }
        }
        if (!booRenombrar(p.temporal->fileName(), p.strFinal)) {
            deshacer();
            return lngDESTINO;
        }
        p.temporal->setAutoRemove(false);
        p.booPuesto = true;
    }
    for (const Pendiente& p : pendientes)
        if (!p.strApartado.isEmpty()) ::unlink(QFile::encodeName(p.strApartado).constData());
    booHecho = true;
    return 0;
}
