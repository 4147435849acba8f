#include "clsInformeErrores.h"

#include "ClsCampo.h"
#include "Texto.h"
#include "clsInformeNota.h"

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

void clsInformeErrores::Inicializar(const QString& p_strFormato, const QString& p_strRegistro) {
    (void)p_strFormato;
    strRegistro = p_strRegistro;
    strRegistroCorregido = p_strRegistro;
    colNotas = Coleccion();
}

void clsInformeErrores::AgregarNota(const ClsCampo& p_objCampo, int32_t p_lngFila, const QString& p_strValor,
                                    int32_t p_lngError, const QString& p_strDesCas,
                                    const QString& p_strDesEus) {
    auto nota = std::make_shared<clsInformeNota>();
    nota->strCampo = p_objCampo.strNombreCampo();
    nota->strDescripcionCampo = p_objCampo.strCampoDescripcion();
    nota->lngContador = p_objCampo.lngContador();
    nota->lngFila = p_lngFila;
    nota->strValor = p_strValor;
    nota->lngError = p_lngError;
    nota->strDesCas = T::Trim(p_strDesCas);
    nota->strDesEus = T::Trim(p_strDesEus);
    if (p_lngError != 1) {
        bool booValido = true;
        const QString strDefecto = p_objCampo.strValorFichero_ValDefect(booValido);
        QString strCorregido = strRegistroCorregido;
        // The writer renders what it is given: it gets the default itself, so that a prefixed
        // type is not rendered twice. A default the field refuses corrects nothing.
        if (booValido && p_objCampo.BooAsignarValor(strCorregido, p_objCampo.strValorDefecto(), p_lngFila)) {
            strRegistroCorregido = strCorregido;
            nota->strValorCorregido = strDefecto;
            nota->booCorregido = true;
        }
    }
    colNotas.booAgregar(Variante(nota));
}

int32_t clsInformeErrores::lngCorregidos() const {
    int32_t n = 0;
    for (const Variante& v : colNotas) {
        const auto nota = v.objComo<clsInformeNota>();
        if (nota && nota->booCorregido) ++n;
    }
    return n;
}

void clsInformeErrores::InformeModificaciones(Coleccion& p_colAvisos) const {
    for (const Variante& v : colNotas) {
        const auto nota = v.objComo<clsInformeNota>();
        // Every change is reported, a field without counter too: a value replaced unseen would
        // reach the user's data unannounced. Each with the fault that caused it.
        if (!nota || !nota->booCorregido) continue;
        const QString strMotivo =
            nota->strDesCas.isEmpty() ? QStringLiteral("Contenido no válido") : nota->strDesCas;
        auto aviso = Coleccion::Nueva();
        aviso->booAgregar(Variante(strMotivo + QStringLiteral(", se asume '") + nota->strValorCorregido +
                                   QStringLiteral("'.")),
                          QStringLiteral("ERROR_DESCRIPCION"));
        aviso->booAgregar(Variante(nota->strDescripcionCampo), QStringLiteral("CAMPO_DESCRIPCION"));
        aviso->booAgregar(Variante(nota->strValor), QStringLiteral("CAMPO_VALOR"));
        p_colAvisos.booAgregar(Variante(aviso));
    }
}

} // namespace ZJ05_VOZIDO
