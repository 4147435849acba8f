/*
 * Builds a tree of error groups, stores a limited number of entries in them, prunes the groups
 * left empty and hands the rest to the error window. The tree is a flat keyed list: each group
 * carries its parent's key and the keys of its children, so adding or removing one has to keep
 * both sides in step. A parent must be added before its children, and a group before its entries.
 * The entry count and the too-many flag cover the whole tree and last until Inicializar.
 */
#include "clsArbolErrores.h"

#include "B_Ventanas.h"
#include "Coleccion.h"
#include "Dialogos.h"
#include "F_ARBOL_ERRORES.h"
#include "F_AVANCE.h"
#include "Texto.h"
#include "clsGesMSG.h"

#include <utility>
#include <vector>

namespace ZJ05_GESPRE {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// A box with the OK button alone, no icon and no title of its own.
void Avisar(const QString& strTexto) {
    Plataforma::MsgBox(strTexto);
}

} // namespace

clsArbolErrores::clsArbolErrores() {
    m_lngMaximo = lngMAXIMO_DEFECTO;
    Inicializar();
}

// A null pointer is replaced by an empty collection, because the other methods use m_colErrores
// without testing it. The entry count and the too-many flag are not touched.
void clsArbolErrores::colErrores(std::shared_ptr<ColeccionGrupos> v) {
    m_colErrores = v ? std::move(v) : std::make_shared<ColeccionGrupos>();
}

// A new collection is created instead of emptying the old one, so whoever still shares the old
// pointer keeps its groups unchanged.
void clsArbolErrores::Inicializar() {
    m_colErrores = std::make_shared<ColeccionGrupos>();
    m_lngNumErrores = 0;
    m_booDemasiadosErrores = false;
}

void clsArbolErrores::AgregarGrupo(const QString& p_strTexto, const QString& p_strClave,
                                   const QString& p_strClavePadre, bool p_booDesplegado,
                                   const QString& p_strTipoGrupo) {
    // Both keys are brought to one form before use: " k_1 " is filed as "K_1". The same form goes
    // into the parent's child list, from which EliminarNodosVacios later removes it.
    const QString strClave = T::UCase(T::Trim(p_strClave));
    const QString strPadre = T::UCase(T::Trim(p_strClavePadre));
    // A group must be found again by its key: one without key cannot be.
    if (strClave.isEmpty()) {
        Avisar(QStringLiteral("No se puede agregar el grupo de errores '") + p_strTexto +
               QStringLiteral("' sin clave."));
        return;
    }
    clsGrupoErrores grupo;
    grupo.strClave(strClave);
    grupo.strClavePadre(strPadre);
    grupo.booDesplegado(p_booDesplegado);
    grupo.strDescripcion(p_strTexto);
    grupo.strTipoGrupo(p_strTipoGrupo);
    // The group is filed before its parent is looked up, so the failure further down leaves it in
    // the tree. A duplicate key returns here, before any parent is changed.
    if (!m_colErrores->booAgregar(strClave, std::move(grupo))) {
        Avisar(QStringLiteral("Ya existe un grupo de errores con la clave '") + strClave + u'\'');
        return;
    }
    if (strPadre.isEmpty()) return;
    clsGrupoErrores* pPadre = m_colErrores->pItem(strPadre);
    if (pPadre == nullptr) {
        B_Ventanas::MostrarInformacion(QStringLiteral("No se encuentra el grupo padre '") + strPadre +
                                       QStringLiteral("'."));
        return;
    }
    pPadre->colHijos().booAgregar(strClave, strClave);
}

// An entry holding one text is stored with an empty field and value. Entries added before a
// failing one stay in the tree.
void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo, Coleccion& p_colErrores) {
    int32_t lngEntrada = 0;
    for (Variante& v : p_colErrores) {
        ++lngEntrada;
        const std::shared_ptr<Coleccion> entrada = v.colValor();
        if (!entrada) {
            B_Ventanas::MostrarInformacion(
                QStringLiteral("La entrada %1 de la lista de errores no es una lista de textos.")
                    .arg(lngEntrada),
                QStringLiteral("AgregarColeccionErrores"));
            return;
        }
        while (entrada->Count() < 3)
            entrada->booAgregar(Variante(QString()));
        // The three texts are read before anything is stored, so an entry with an unreadable text
        // adds nothing.
        QString strTextos[3];
        for (int i = 0; i < 3; ++i) {
            if (!entrada->Item(i + 1).booCStr(strTextos[i])) {
                B_Ventanas::MostrarInformacion(
                    QStringLiteral("El texto %1 de la entrada %2 de la lista de errores no es un texto.")
                        .arg(i + 1)
                        .arg(lngEntrada),
                    QStringLiteral("AgregarColeccionErrores"));
                return;
            }
        }
        // A full tree does not end this loop, since booAgregarError then gives true; only a
        // missing group does.
        if (!booAgregarError(p_strClaveGrupo, strTextos[0], strTextos[1], strTextos[2])) return;
    }
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor) {
    // The limit is tested before the group is looked up, so a full tree does not report an unknown
    // group. With a maximum of 500, the entry after the 500th sets the flag and the count stays at
    // 500.
    if (m_lngNumErrores >= m_lngMaximo) {
        m_booDemasiadosErrores = true;
        return true;
    }
    clsGrupoErrores* pGrupo = m_colErrores->pItem(p_strClaveGrupo);
    if (pGrupo == nullptr) {
        Avisar(QStringLiteral("No existe el grupo de errores '") + p_strClaveGrupo + u'\'');
        return false;
    }
    pGrupo->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
    ++m_lngNumErrores;
    return true;
}

void clsArbolErrores::MostrarVentana(const clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios) {
    if (m_colErrores->booVacia()) return;
    if (p_booEliminarNodosVacios) {
        // The block ends with the pruning, so the busy pointer is gone before the error window
        // opens.
        const B_Ventanas::RelojDeArena reloj;
        EliminarNodosVacios(p_objGesMensajes);
    }
    F_ARBOL_ERRORES frm;
    frm.objGestorMensajes(&p_objGesMensajes);
    frm.colErrores(m_colErrores);
    frm.strModelo(m_strModelo);
    frm.ErroresNoGuardados(m_booDemasiadosErrores, m_lngMaximo);
    frm.exec();
}

// Removing a group can leave its parent empty, hence the repeated passes. If K_1 has only the
// child K_2 and neither has entries, the first pass removes K_2, the second K_1, and the third
// finds nothing and stops. The entry count stays right, because a group with entries is not
// removed.
void clsArbolErrores::EliminarNodosVacios(const clsGesMSG& p_objGesMensajes) {
    F_AVANCE frmAvance;
    frmAvance.strCancelar(p_objGesMensajes.strMensaje(QStringLiteral("M_CANCELAR")));
    frmAvance.strTitulo(p_objGesMensajes.strMensaje(QStringLiteral("M_GENERANDO_INFORME")));
    frmAvance.lngIncremento = 1;
    frmAvance.lngMaximo = 100000;
    frmAvance.lngMinimo = 1;
    frmAvance.booAutoReverse = true;
    frmAvance.Mostrar();
    // Looked up once: a missing message is told once, not once per group.
    const QString strEspere = p_objGesMensajes.strMensaje(QStringLiteral("M_ESPERE"));

    struct Par {
        QString strClave;
        QString strClavePadre;
    };
    // Keys are copied here and the groups removed later, so the list is not changed while it is
    // being walked and no key is read from a group already gone.
    std::vector<Par> pares;
    bool booFallo = false;
    while (!booFallo) {
        pares.clear();
        for (const auto& e : *m_colErrores) {
            const clsGrupoErrores& g = e.valor;
            if (g.colHijos().booVacia() && g.colErrores().empty())
                pares.push_back(Par{g.strClave(), g.strClavePadre()});
            frmAvance.Avanzar(strEspere);
        }
        if (pares.empty()) break;
        for (const Par& p : pares) {
            // A top-level group is in no child list, so there is nothing to unlink; the loop below
            // still removes it.
            if (p.strClavePadre.isEmpty()) continue;
            clsGrupoErrores* pPadre = m_colErrores->pItem(p.strClavePadre);
            if (pPadre == nullptr) {
                // The pass is finished; no further pass runs.
                booFallo = true;
                B_Ventanas::MostrarInformacion(QStringLiteral("No existe el grupo de errores '") +
                                                   p.strClavePadre + QStringLiteral("', padre del grupo '") +
                                                   p.strClave + QStringLiteral("'."),
                                               QStringLiteral("Eliminar Nodos Vacios"));
            } else {
                // Without this unlinking the parent would keep a key that leads to no group, and
                // would not count as empty in the next pass.
                pPadre->EliminarHijo(p.strClave);
            }
            frmAvance.Avanzar(strEspere);
        }
        // This also removes the groups whose parent was not found.
        for (const Par& p : pares) {
            m_colErrores->booQuitar(p.strClave);
            frmAvance.Avanzar(strEspere);
        }
    }
    frmAvance.Descargar(false);
}

} // namespace ZJ05_GESPRE
