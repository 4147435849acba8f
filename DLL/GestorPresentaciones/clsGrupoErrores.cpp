/*
 * Keeps one node of an error tree: its own error entries and the keys of its child groups.
 * Children are held by key, not by pointer, so counting a subtree needs the collection that holds
 * the groups, passed in by the caller. An unknown child key is told in a box.
 */
#include "clsGrupoErrores.h"

#include "B_Ventanas.h"
#include "Dialogos.h"
#include "Texto.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;

namespace {} // namespace

// The type is compared trimmed and in upper case, so " error " gives 1; an unknown or empty type
// gives 0.
int16_t clsGrupoErrores::intImagen() const {
    const QString strTipo = T::UCase(T::Trim(m_strTipoGrupo));
    if (strTipo == QLatin1String("INFORMATIVO")) return 3;
    if (strTipo == QLatin1String("GRUPO")) return 2;
    if (strTipo == QLatin1String("ERROR")) return 1;
    return 0;
}

void clsGrupoErrores::AgregarError(const QString& p_strMensaje, const QString& p_strCampo,
                                   const QString& p_strValor) {
    // Empty texts and repeats are stored too, and each adds one to the count.
    m_colErrores.push_back(EntradaError{T::Trim(p_strMensaje), T::Trim(p_strCampo), T::Trim(p_strValor)});
}

int32_t clsGrupoErrores::lngNumeroErrores(const ColeccionGrupos& p_colErrores) const {
    // Walked with a list of its own rather than by recursion: nesting is the caller's.
    int64_t lngTotal = static_cast<int64_t>(m_colErrores.size());
    std::vector<const clsGrupoErrores*> pendientes{this};
    while (!pendientes.empty()) {
        const clsGrupoErrores* g = pendientes.back();
        pendientes.pop_back();
        for (const auto& hijo : g->m_colHijos) {
            const clsGrupoErrores* h = p_colErrores.pItem(hijo.valor);
            if (h == nullptr) {
                B_Ventanas::MostrarInformacion(QStringLiteral("No existe el grupo de errores '") +
                                                   hijo.valor + QStringLiteral("', hijo del grupo '") +
                                                   g->m_strClave + QStringLiteral("'."),
                                               QStringLiteral("lngNumeroErrores"));
                // One unresolved key discards the partial sum, so 0 can also mean a broken tree.
                return 0;
            }
            // With 2 own errors, a child with 3 and a grandchild with 1, the total runs 2, 5, 6.
            lngTotal += static_cast<int64_t>(h->m_colErrores.size());
            pendientes.push_back(h);
        }
    }
    return static_cast<int32_t>(std::min<int64_t>(lngTotal, INT32_MAX));
}

// Only the link goes; the child group itself is not touched.
void clsGrupoErrores::EliminarHijo(const QString& p_strClave) {
    const QString strClave = T::UCase(T::Trim(p_strClave));
    if (!m_colHijos.booQuitar(strClave))
        B_Ventanas::MostrarInformacion(QStringLiteral("El grupo de errores '") + m_strClave +
                                           QStringLiteral("' no tiene el grupo hijo '") + strClave +
                                           QStringLiteral("'."),
                                       QStringLiteral("Eliminar Hijo"));
}

} // namespace ZJ05_GESPRE
