#include "FicheroXML.h"

#include "CodePage.h"
#include "Dialogos.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace ZJM05_GESXML {

namespace {

constexpr qsizetype lngBUFFER = qsizetype{1} << 16;

void Caja(const QString& strTexto, const QString& strTitulo) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Informacion,
                       strTitulo);
}

} // namespace

bool FicheroXML::booAbrir(const QString& p_strFichero) {
    booCerrar();
    m_booError = false;
    m_f.setFileName(p_strFichero);
    if (!m_f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_booError = true;
        Caja(m_f.errorString() + QStringLiteral(": ") + p_strFichero, QStringLiteral("Abrir fichero"));
        return false;
    }
    return true;
}

bool FicheroXML::booVaciar() {
    if (m_buf.isEmpty()) return true;
    const bool booHecho = m_f.write(m_buf) == m_buf.size();
    m_buf.clear();
    if (!booHecho && !m_booError) {
        m_booError = true;
        Caja(m_f.errorString() + QStringLiteral(": ") + m_f.fileName(), QStringLiteral("Escribir linea"));
    }
    return booHecho;
}

void FicheroXML::EscribirLinea(const QString& p_strLinea, bool p_booSinFin) {
    if (!m_f.isOpen()) {
        if (!m_booError) {
            m_booError = true;
            Caja(QStringLiteral("El fichero no está abierto."), QStringLiteral("Escribir linea"));
        }
        return;
    }
    // Most lines are ASCII, the same bytes in the code page: no table lookups for them.
    bool booAscii = true;
    for (QChar c : p_strLinea) {
        if (c.unicode() >= 0x80) {
            booAscii = false;
            break;
        }
    }
    m_buf += booAscii ? p_strLinea.toLatin1() : Plataforma::bytAAnsi(p_strLinea);
    if (!p_booSinFin) m_buf += "\r\n";
    if (m_buf.size() >= lngBUFFER) booVaciar();
}

bool FicheroXML::booCerrar() {
    if (!m_f.isOpen()) return !m_booError;
    bool booHecho = booVaciar();
    if (!m_f.flush()) booHecho = false;
    m_f.close();
    if (!booHecho && !m_booError) {
        m_booError = true;
        Caja(m_f.errorString() + QStringLiteral(": ") + m_f.fileName(), QStringLiteral("Cerrar fichero"));
    }
    return booHecho && !m_booError;
}

bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen) {
    QFile origen(p_strOrigen);
    QFile destino(p_strDestino);
    QString strError;
    if (!origen.open(QIODevice::ReadOnly)) {
        strError = origen.errorString() + QStringLiteral(": ") + p_strOrigen;
    } else if (!destino.open(QIODevice::WriteOnly | QIODevice::Append)) {
        strError = destino.errorString() + QStringLiteral(": ") + p_strDestino;
    } else {
        const qint64 lngLongitud = origen.size();
        qint64 lngCopiado = 0;
        char buf[512];
        while (lngCopiado < lngLongitud) {
            const qint64 lngLeido = origen.read(buf, std::min<qint64>(sizeof buf, lngLongitud - lngCopiado));
            if (lngLeido <= 0) {
                strError = origen.errorString() + QStringLiteral(": ") + p_strOrigen;
                break;
            }
            if (destino.write(buf, lngLeido) != lngLeido) {
                strError = destino.errorString() + QStringLiteral(": ") + p_strDestino;
                break;
            }
            lngCopiado += lngLeido;
        }
        if (strError.isEmpty() && !destino.flush())
            strError = destino.errorString() + QStringLiteral(": ") + p_strDestino;
    }
    origen.close();
    destino.close();
    if (strError.isEmpty()) return true;
    Caja(strError, QStringLiteral("Concatenar Ficheros"));
    return false;
}

void CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    QFile origen(p_strOrigen);
    if (!origen.open(QIODevice::ReadOnly)) return;
    // Written beside the destination (a file for the user alone) and renamed over it when whole.
    QTemporaryFile temporal(QFileInfo(p_strDestino).absolutePath() + QStringLiteral("/.") +
                            QFileInfo(p_strDestino).fileName() + QStringLiteral("-XXXXXX"));
    if (!temporal.open()) return;
    QByteArray buf;
    while (!(buf = origen.read(lngBUFFER)).isEmpty())
        if (temporal.write(buf) != buf.size()) return;
    if (origen.error() != QFileDevice::NoError || !temporal.flush()) return;
    temporal.close();
    if (std::rename(QFile::encodeName(temporal.fileName()).constData(),
                    QFile::encodeName(p_strDestino).constData()) == 0)
        temporal.setAutoRemove(false);
}

} // namespace ZJM05_GESXML
