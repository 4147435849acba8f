#pragma once
// Reads a submission file line by line, as bytes, knowing where each line begins: the viewer's
// tree keeps that position in place of the record and reads the line again when it is shown.
//
//   LectorLineas lector;
//   if (!lector.booAbrir(ruta, strError)) ...
//   QByteArray linea; qint64 lngPos;
//   while (lector.booSiguiente(linea, lngPos)) ...   // lngPos from 0; linea without CR LF / LF
//
// Only a regular file is opened (not a folder, a device or a pipe, which could block or never
// end). A line longer than lngLINEA_MAXIMA bytes is no record of the system: it is skipped
// whole, never held, and counted.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace ZJ05_VISOR {

class LectorLineas {
public:
    static constexpr qint64 lngLINEA_MAXIMA = 64 * 1024;

    LectorLineas();
    ~LectorLineas();
    LectorLineas(const LectorLineas&) = delete;
    LectorLineas& operator=(const LectorLineas&) = delete;

    // False, with the reason in strError (Spanish, or Basque for "E"), when the path is no
    // regular file or cannot be opened.
    bool booAbrir(const QString& strRuta, QString& strError, const QString& strIdioma = QString());
    void Cerrar();
    // The next line (a last one without a line end too). False at the end or on a read error.
    bool booSiguiente(QByteArray& bytLinea, qint64& lngPosicion);
    // Reading continues at that byte (from 0).
    bool booIrA(qint64 lngPosicion);

    qint64 lngTamaño() const { return m_lngTamaño; }
    // Bytes consumed so far: where the next line begins.
    qint64 lngPosicion() const { return m_lngBase + m_lngInicio; }
    bool booError() const { return m_booError; }
    qint64 lngLineasLargas() const { return m_lngLineasLargas; }

private:
    bool booLlenar();

    QFile m_fichero;
    QByteArray m_buffer;
    qint64 m_lngInicio = 0; // first unread byte in m_buffer
    qint64 m_lngBase = 0;   // file position of m_buffer[0]
    qint64 m_lngTamaño = 0;
    qint64 m_lngLineasLargas = 0;
    bool m_booFin = false;
    bool m_booError = false;
};

} // namespace ZJ05_VISOR
