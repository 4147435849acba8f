#pragma once
// One page of a print definition: its code, its background picture (the pre-printed form,
// painted at its own size at the page's corner), whether it is vital, and its fields in the order
// of their lines. It prints as a form (one value collection), a listing (its table fields once per
// row of a list), an annex (free items) or a test page (each field's test text); every printed
// page first gets its background and, when the processor has a draft picture, the draft stamp.
//
// The vital rule: a page prints when asked to print always, when it is vital, or when one of its
// vital fields has a value that is not blank; a page that does not print gives no output at all.
// A field that cannot be printed (a picture that cannot be read whole) fails its page: the rest
// of the page is not printed and the job is given up.
#include "Coleccion.h"
#include "clsCampoImpresion.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ZJM05_GESIMP {

class ClsProcesadorImpresion;

class clsPagina {
public:
    // What became of a page asked for: printed whole, left out by the vital rule, or not made.
    enum class Salida { Impresa, Omitida, Fallida };

    QString strCodigo;
    QString strDescripcion;
    QString strFichero;
    bool booVital = false;
    QString strTag;
    ClsProcesadorImpresion* Procesador = nullptr; // not owned

    const std::vector<std::unique_ptr<clsCampoImpresion>>& Campos() const { return m_campos; }

    // Code, description, picture, "S"/"N" for vital and tag, joined by tabs.
    QString strPropiedadesGrid() const;
    // The grid text of the field at that position (from 1); empty when there is none.
    QString strPropiedadesCampos(int32_t p_lngNum) const;
    // Background, draft stamp and every field's test text; no page break.
    void ImprimirPaginaPrueba();
    // The vital rule, then the form page and its page break.
    Salida ImprimirPag(const Plataforma::Coleccion& p_Datos, bool p_booImprimirSiempre);
    // The vital rule, then one listing page of up to p_lngMax rows, taken from the front of the
    // list; no page break.
    Salida ImprimirListado(const Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_DatosList,
                           int32_t p_lngMax, int32_t p_lngSalto);
    // Background, draft stamp and every annex item in order; the collection is left empty.
    Salida ImprimirAnexo(Plataforma::Coleccion& p_Datos);
    // Background picture and draft stamp.
    void ImprimirPreImpreso();
    void AgregarCampo(std::unique_ptr<clsCampoImpresion> p_Campo);
    // Takes the columns of a "P" line (from 1).
    void AsignarPropiedades(const Plataforma::Coleccion& p_Datos);

private:
    QString strRutaPreImpreso() const;
    bool booSeImprime(const Plataforma::Coleccion& p_Datos, bool p_booImprimirSiempre) const;
    Salida ImprimirPaginaDatos(const Plataforma::Coleccion& p_Datos);
    Salida ImprimirPaginaListado(const Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_DatosList,
                                 int32_t p_lngMax, int32_t p_lngSalto);
    void ImprimirBorrador();

    std::vector<std::unique_ptr<clsCampoImpresion>> m_campos;
};

} // namespace ZJM05_GESIMP
