#pragma once
// The PDF417 barcode blocks of a data file: a 100-character control record in front of the
// data, the whole compressed (clsCompresorPkware), cut into at most intNum_Maximo_Bloques
// Macro PDF417 blocks and drawn as one bitmap (BMP) picture per block, each written whole and
// read back as written before the run counts as done.
//
// A run: set booBorrarBMPsCreados, intNum_Maximo_Bloques and intFormato; set strNF_Origen; call
// booGenerar; on success read intNum_Bloques and strNF_Bloque(1 .. intNum_Bloques).
#include "CodificadorPDF417.h"
#include "clsCompresorPkware.h"

#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

class clsPDF {
public:
    clsPDF();
    ~clsPDF();
    clsPDF(const clsPDF&) = delete;
    clsPDF& operator=(const clsPDF&) = delete;

    // Whether Borrar (and the release of the object) deletes the block pictures. True at first.
    bool booBorrarBMPsCreados() const { return m_booBorrarBMPsCreados; }
    void setBooBorrarBMPsCreados(bool booValor) { m_booBorrarBMPsCreados = booValor; }
    // Format code of the encoder: the number of rows of every symbol (3 to 90). 58 at first.
    qint16 intFormato() const { return m_intFormato; }
    void setIntFormato(qint16 intValor) { m_intFormato = intValor; }
    // Most blocks allowed. 1 at first.
    qint16 intNum_Maximo_Bloques() const { return m_intNum_Maximo_Bloques; }
    void setIntNum_Maximo_Bloques(qint16 intValor) { m_intNum_Maximo_Bloques = intValor; }
    // Blocks of the last run.
    qint16 intNum_Bloques() const { return m_intNum_Bloques; }
    // Code of the last failure (kept across runs): 10 dimension type, 20 rows or encoding,
    // 30 error correction or too many blocks, 200 unexpected error.
    qint16 intError() const { return m_intError; }
    // Why the last run could not write a block's picture whole, or read it back as written, in
    // the user's words (the box that told it said the same); empty when it did not fail so.
    const QString& strMotivoError() const { return m_strMotivoError; }
    qint16 intContador() const { return m_intContador; }
    void setIntContador(qint16 intValor) { m_intContador = intValor; }
    bool booGenerado() const { return m_booGenerado; }
    bool booIniciado() const { return m_booIniciado; }

    // The File ID that every block of the next runs carries (a Macro PDF417 sequence: data that
    // take more than one block): digits in triplets of at most 899, ten triplets at most; empty:
    // none. A text of any other form makes the run fail (intError 20).
    const QString& strIdFichero() const { return m_strIdFichero; }
    void setStrIdFichero(const QString& strValor) { m_strIdFichero = strValor; }
    // The File ID of one data: a digest of a seed that names its run or its document (the run's
    // seal, a certificate's reference) in the first four triplets, its number there in the last
    // three, so that two data of one seed never share an id (numbers taken modulo 900^3). Seven
    // codewords a block: little of its room.
    static QString strIdFichero(const QString& strSemilla, qint64 lngNumero);

    // The data file. Setting a non-empty name clears any earlier output (Borrar).
    QString strNF_Origen() const { return m_strNF_Origen; }
    void setStrNF_Origen(const QString& strValor);

    // Makes the record, the compressed data and the block pictures of strNF_Origen. The record
    // is always made: p_booGenerarRC comes back true. Returns booGenerado.
    bool booGenerar(bool& p_booGenerarRC);
    bool booGenerar();

    // Path of the picture of block p_intInd; a null text outside 1 to intNum_Bloques.
    QString strNF_Bloque(qint16 p_intInd) const;

    // Deletes the working file and, when booBorrarBMPsCreados, the pictures; resets the run.
    void Borrar();

    // The control record of type p_strTipo ("A0" or "A1") for the file p_strFichero; the empty
    // text, after a message, on failure.
    QString strRegistroControl(const QString& p_strTipo, const QString& p_strFichero);

    // Splits a file that may start with a control record into the record and a new temporary
    // file with the data (p_strFicheroSinRC), and checks the record. p_strCodigoError: "" valid
    // record or none at all, "-" file missing, "C" split failed, "F" unknown type or size field
    // not a number, "L" size differs, "V" record differs from the data behind it.
    bool booExtraerRC(const QString& p_strFicheroConRC, QString& p_strFicheroSinRC,
                      QString& p_strCodigoError);

    // Longest data file and largest count a record can carry (nine digits).
    static constexpr qint64 lngMAX_CAMPO_CONTROL = 999999999;

private:
    bool booGenerarInterno(const QString& strTipoRC);
    bool SetupEncoder();
    bool booComprimirConRC(const QString& strRegistro, QIODevice& destino);
    bool booCodificar(const QByteArray& bytDatos, qint64 lngTotal);
    // The picture of a block written whole under strRuta and read back as written; false, with
    // strMotivoError, when it cannot be.
    bool booEscribirImagen(const QImage& img, const QString& strRuta);
    bool booAgregarRC(const QString& strFicheroDatos, const QString& strRegistro,
                      const QString& strFicheroConRC);
    void Reiniciar();
    void EliminarFichero(const QString& strRuta) const;
    void CopiarFicheroDepuracion(const QString& strOrigen, const QString& strNombre) const;
    void EscribirLog(const QString& strLinea) const;
    void EliminarBloquesDeEstaPasada();

    QString strConstruirRegistro(QStringList& colDatos, int intLongitudEsperada);
    static void lngVocales(const QByteArray& bytTexto, qint64& lngVocales, qint64& lngDigitos,
                           qint64& lngBlancos);
    static QString strCampoNumericoControl(qint64 lngValor);
    bool booTipoRCValido(const QString& strTipo) const;

    void setBooGenerado(bool booValor) { m_booGenerado = booValor; }
    void setBooIniciado(bool booValor) { m_booIniciado = booValor; }
    void setIntNum_Bloques(qint16 intValor) { m_intNum_Bloques = intValor; }
    void setIntError(qint16 intValor) { m_intError = intValor; }

    bool m_booBorrarBMPsCreados = true;
    qint16 m_intFormato = 58;
    qint16 m_intNum_Maximo_Bloques = 1;
    qint16 m_intNum_Bloques = 0;
    qint16 m_intError = 0;
    qint16 m_intContador = 0;
    bool m_booGenerado = false;
    bool m_booIniciado = false;
    QString m_strNF_Origen;
    QString m_strIdFichero;
    QString m_strMotivoError;
    // Entry i - 1 holds the picture of block i; after a reset one empty entry.
    std::vector<QString> m_colBloques;
    bool m_booLog = false;
    bool m_booCopiaRC = false;
    QStringList m_colTiposRC;
    clsCompresorPkware m_compresor;
    DLLExt::clsCodificadorPDF417 m_codificador;
};
