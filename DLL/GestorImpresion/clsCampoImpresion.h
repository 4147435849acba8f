#pragma once
// One field of a page of a print definition: a place on the page in twips, a width in
// characters, an alignment, a kind (text, number, amount, picture) and the counter that names
// its value ("K_" and the counter) in a collection of ready texts. Values are never formatted
// here: a text is padded, cut and aligned to the width; a picture's value is its file's path.
//
// A picture that cannot be read whole fails its field, and with it its page and its print job:
// the job is given up (nothing of it printed, the reason told once) and the field gives false.
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace ZJM05_GESIMP {

class clsPagina;
class ImpresoraPaginas;

class clsCampoImpresion {
public:
    QString strDescripcion;
    QString strPagina;
    int32_t lngPx = 0;
    int32_t lngPy = 0;
    int32_t lngLongitud = 0;
    QString strTipo = QStringLiteral("TXT");
    QString strAlineacion;
    int32_t lngContador = 0;
    QString strObjeto;
    QString strPropiedad;
    bool booVital = false;
    QString strTag;
    bool booTabla = false;
    clsPagina* Pagina = nullptr; // not owned
    int32_t lngSalto = 200;

    // Prints the test text at the field's place.
    void ImprimirCampoPrueba();
    // The value aligned to the width; the empty text (after a box "Valor Campo") when the
    // collection lacks it.
    QString strValor(const Plataforma::Coleccion& p_Datos) const;
    // Prints a free item: "K_PX", "K_PY", "K_ALIN", "K_VALOR", "K_LON", "K_TIP". False when its
    // picture could not be printed (the job is then given up).
    bool ImprimirAnexo(const Plataforma::Coleccion& p_Datos);
    // False when the field's picture could not be printed (the job is then given up).
    bool ImprimirCampo(const Plataforma::Coleccion& p_Datos);
    // On row p_lngFila (from 1) of a listing, p_lngSalto twips below the row above; false as
    // ImprimirCampo.
    bool ImprimirCampoListado(const Plataforma::Coleccion& p_Datos, int32_t p_lngFila, int32_t p_lngSalto);
    // The counter, then "X" up to the width; as many "X" as the width when the counter is wider.
    QString StrDatoPrueba() const;
    // Takes the columns of a "C" line (from 1).
    void AsignarPropiedades(const Plataforma::Coleccion& p_Datos);
    // Description, X, Y, counter and "S"/"N" for vital, joined by tabs.
    QString strPropiedadesGrid() const;

    // The kind of a type letter: "TXT", "NUM", "IMP" or "BMP"; an empty text for a letter that
    // has none.
    static QString strTipoDeLetra(const QString& p_strLetra);

private:
    void AsignarTipo(const QString& p_strLetra);
    // False, with the reason, when the text is a picture that could not be printed.
    bool booImprimirTexto(const QString& p_strTexto, QString& p_strError);
    bool booImprimirTextoFila(const QString& p_strTexto, int32_t p_lngFila, QString& p_strError);
    bool booImprimirTextoEn(const QString& p_strTexto, int32_t p_lngX, int32_t p_lngY, QString& p_strError);
    // The field's picture failed: its job is given up, the reason told once.
    bool booFallo(const QString& p_strError);
    ImpresoraPaginas* pImpresora() const;
};

} // namespace ZJM05_GESIMP
