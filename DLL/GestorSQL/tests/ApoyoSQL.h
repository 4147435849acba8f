#pragma once
// Helpers of the SQL manager's tests: a fake source of mapping rows, and the object manager's
// fake dictionary rows.
#include "../../GestorObjetos/tests/ApoyoObjetos.h"
#include "clsGestorConexSQL.h"

namespace ApoyoSQL {

using namespace ApoyoObjetos;

// Answers the mapping request with its rows in the order given (the database sorts them; tests
// give them sorted unless the order is what they test).
class OrigenMapeo : public ZJ05_GESOBJ::IOrigenDatos {
public:
    QList<QStringList> filas;
    bool booFallar = false;
    QStringList campos;

    bool booRecuperarDatos(const Coleccion& p_Campos, const Coleccion& p_Tablas, const Coleccion& p_Opciones,
                           const Coleccion& p_CamposOrdenacion, Coleccion& p_Datos) override {
        (void)p_Tablas;
        (void)p_Opciones;
        (void)p_CamposOrdenacion;
        p_Datos.Vaciar();
        campos.clear();
        for (const Variante& v : p_Campos)
            campos << v.strCStr();
        if (booFallar) return false;
        for (const auto& f : filas) {
            auto fila = Coleccion::Nueva();
            for (const QString& v : f)
                fila->booAgregar(Variante(v));
            p_Datos.booAgregar(Variante(fila));
        }
        return true;
    }
};

inline QStringList Textos(const Coleccion& c) {
    QStringList r;
    for (const Variante& v : c)
        r << v.strCStr();
    return r;
}

// A value record set with one record per object.
inline Coleccion
Conjunto(std::initializer_list<std::pair<const char*, std::shared_ptr<Coleccion>>> registros) {
    Coleccion c;
    for (const auto& [objeto, rec] : registros)
        c.booAgregar(Variante(rec), QString::fromLatin1(objeto));
    return c;
}

} // namespace ApoyoSQL
