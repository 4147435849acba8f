#pragma once
// The PDF417 encoder behind clsPDF: cuts the data into the fewest Macro PDF417 blocks that the
// settings allow (one plain PDF417 symbol when the data fit in one) and draws each block.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

struct zint_symbol;

namespace DLLExt {

class clsCodificadorPDF417 {
public:
    // Settings as the caller gives them: the format code is the number of rows of every symbol
    // (3 to 90; the columns follow from the data), and the error correction a percentage of the
    // largest symbol of that many rows.
    bool booFijarFormato(int intFilas);
    bool booFijarPorcentajeCorreccion(int intPorcentaje);
    // The File ID of the Macro PDF417 sequence: every block of the sequence carries it, so that a
    // reader tells the blocks of one data from another's. Digits in triplets, each at most 899,
    // ten triplets at most; empty: none (one plain symbol never carries it). False, the setting
    // unchanged, for any other text.
    bool booFijarIdFichero(const QString& strId);
    static bool booIdFicheroValido(const QString& strId);

    struct Tramo {
        qsizetype inicio = 0;
        qsizetype longitud = 0;
    };

    // Cuts the data into blocks. When they need more than intMaximo blocks, gives up as soon as
    // that is certain: the result then holds intMaximo + 1 entries, the last one empty. An empty
    // result means the data cannot be encoded at all.
    std::vector<Tramo> Trocear(const QByteArray& bytDatos, int intMaximo) const;
    // The picture of block intIndice (from 1) of intTotal, one bit per pixel; a null image when
    // the encoder refuses it.
    QImage imgBloque(const QByteArray& bytDatos, const Tramo& tramo, int intIndice, int intTotal) const;

    // The most bytes one symbol can ever hold: above intMaximo times this, the data cannot fit.
    static constexpr qsizetype lngMAX_BYTES_SIMBOLO = 2800;

private:
    // Encodes without drawing: true when the symbol fits the settings as they are (a warning
    // that the encoder changed them counts as not fitting).
    bool booCabe(const char* pDatos, qsizetype lngLongitud, int intIndice, int intTotal) const;
    qsizetype lngMayorTramo(const QByteArray& bytDatos, qsizetype lngInicio, int intIndice,
                            int intTotal) const;
    std::vector<Tramo> TrocearMacro(const QByteArray& bytDatos, int intTotal, int intTope) const;
    int intNivelCorreccion() const;

    struct BorrarSimbolo {
        void operator()(zint_symbol* s) const;
    };
    using Simbolo = std::unique_ptr<zint_symbol, BorrarSimbolo>;
    // A symbol of these settings, not yet encoded.
    Simbolo NuevoSimbolo(int intIndice, int intTotal) const;

    int m_intFilas = 0;
    int m_intPorcentaje = 0;
    QByteArray m_bytIdFichero;
    // The last symbol that fitted, with what it was encoded from: the picture of the same block
    // is drawn from it without encoding the data again.
    mutable Simbolo m_ultimo;
    mutable QByteArray m_bytUltimo;
    mutable int m_intIndiceUltimo = 0;
    mutable int m_intTotalUltimo = 0;
    mutable int m_intFilasUltimo = 0;
    mutable int m_intNivelUltimo = 0;
    mutable QByteArray m_bytIdUltimo;
};

} // namespace DLLExt
