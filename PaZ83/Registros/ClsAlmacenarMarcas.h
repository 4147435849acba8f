#pragma once
// The marks of the recipient list's rows computed since the list was last loaded, one per
// recipient code ("COD_PER" as decimal text), so that scrolling or sorting the list never
// loads or checks a recipient twice. A key is added once and never replaced.
//
//   ClsAlmacenarMarcas cache;
//   QString strMarca;
//   if (!cache.booRecuperarMarca("15", strMarca)) { ...compute...; cache.AsignarMarca("15", strMarca); }
//   cache.Vaciar();                        // the list reloads
#include "Coleccion.h"

#include <QString>
#include <cstdint>

namespace PAZ83 {

class ClsAlmacenarMarcas {
public:
    // Forgets every mark.
    void Vaciar();
    // Keeps the mark of a key; a key already kept is reported (title "Asignar Marca") and keeps
    // its mark.
    void AsignarMarca(const QString& p_strClave, const QString& p_strMarca);
    // The kept mark of the key and true; a blank and false when the key is not kept.
    bool booRecuperarMarca(const QString& p_strClave, QString& p_strMarca) const;
    int32_t Count() const { return m_colMarcas.Count(); }

private:
    Plataforma::Coleccion m_colMarcas;
};

} // namespace PAZ83
