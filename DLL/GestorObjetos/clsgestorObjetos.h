#pragma once
// The object manager: the dictionary of the system's business objects, loaded once from the
// rows of table "OBJETOS", and the value records built from it.
//
//   clsgestorObjetos objetos;
//   clsOrigenDatosAlmac origen(almacDefiniciones);          // or any IOrigenDatos
//   objetos.booCargarGestorObjetos(origen);
//   Coleccion rec;
//   objetos.booCrearObjeto("RETENEDOR", rec);                // one item per property, at its default
//   objetos.AsignarValor("RETENEDOR", "NIF", Variante(QString("12345678Z")), rec);
//   QString strNif;
//   objetos.RecuperarValor("RETENEDOR", "NIF", strNif, rec);
//   Coleccion mac;
//   objetos.booObtenerMAC_FIC(rec, "RETENEDOR", mac, false); // file texts keyed "K_"+counter
//
// A value record is a keyed collection of typed values keyed by property name: "STR" texts,
// "LNG" 32-bit integers, "CUR" amounts, "BOO" booleans. Reads and writes check the kind
// exactly, and a refused write leaves the record unchanged. Failures are shown in information
// boxes titled as each member's; nothing is thrown.
#include "Coleccion.h"
#include "IOrigenDatos.h"
#include "MemoIdentidad.h"
#include "Moneda.h"
#include "Variante.h"
#include "clsDefinicionObjeto.h"

#include <QHash>
#include <QString>
#include <cstdint>

namespace ZJ05_GESOBJ {

class clsgestorObjetos {
public:
    clsgestorObjetos();
    clsgestorObjetos(const clsgestorObjetos&) = delete;
    clsgestorObjetos& operator=(const clsgestorObjetos&) = delete;

    // The dictionary: definitions (clsDefinicionObjeto, read with Variante::objComo) keyed by
    // object name, in the order the source gave the names.
    const Plataforma::Coleccion& Objetos() const { return m_colObjetos; }
    // Replaces the dictionary: every getter and the box-number index then answer from it. An
    // item that is no definition, or has no key, names no object.
    void EstablecerObjetos(const Plataforma::Coleccion& p_colObjetos);
    // The 22 columns read, the table and the sort order of the loading.
    const Plataforma::Coleccion& Campos() const { return m_colCampos; }
    void EstablecerCampos(const Plataforma::Coleccion& col) { m_colCampos = col; }
    const Plataforma::Coleccion& Campos_Origen() const { return m_colCamposOrigen; }
    void EstablecerCampos_Origen(const Plataforma::Coleccion& col) { m_colCamposOrigen = col; }
    const Plataforma::Coleccion& Campos_Orden() const { return m_colCamposOrden; }
    void EstablecerCampos_Orden(const Plataforma::Coleccion& col) { m_colCamposOrden = col; }

    // Fills p_Lista with one collection per property: "PROPIEDAD", "DESCRIPCION", "VALOR".
    Plataforma::Variante ListaValores(const QString& p_strObjeto, const Plataforma::Coleccion& p_Valores,
                                      Plataforma::Coleccion& p_Lista, const QString& p_strIdioma) const;
    // Copies the record's value into p_valor when p_valor's current kind is the property's
    // memory type; true when it was copied.
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                        Plataforma::Variante& p_valor, const Plataforma::Coleccion& p_Objeto) const;
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, QString& p_valor,
                        const Plataforma::Coleccion& p_Objeto) const;
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, int32_t& p_valor,
                        const Plataforma::Coleccion& p_Objeto) const;
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                        Plataforma::Moneda& p_valor, const Plataforma::Coleccion& p_Objeto) const;
    bool RecuperarValor(const QString& p_strObjeto, const QString& p_strPropiedad, bool& p_valor,
                        const Plataforma::Coleccion& p_Objeto) const;
    // Replaces the record's value (moved to the end of the record) when the record holds the
    // property and the value's kind is its memory type; true when it was stored.
    bool AsignarValor(const QString& p_strObjeto, const QString& p_strPropiedad,
                      const Plataforma::Variante& p_valor, Plataforma::Coleccion& p_Objeto) const;
    // Empties p_Objeto and fills it with the object's properties at their defaults.
    bool booCrearObjeto(const QString& p_strObjeto, Plataforma::Coleccion& p_Objeto) const;
    bool booVacio(const QString& p_strObjeto, const QString& p_strPropiedad,
                  const Plataforma::Coleccion& p_Objeto) const;
    bool booContador(const QString& p_strObjeto, const QString& p_strPropiedad,
                     const Plataforma::Coleccion& p_Objeto, QString& p_strKey) const;
    Plataforma::Variante varValorDefecto(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booErrorDatoObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad,
                                 const Plataforma::Coleccion& p_Objeto) const;
    bool booAdmiteNegativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngContadorAlternativo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngContador(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngPartida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int16_t intDecimales(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngNumero(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngLongitudExterna(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    int32_t lngLongitudSalida(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    QString strDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad,
                           const QString& p_strIdioma) const;
    int16_t VersionMajor() const { return 1; }
    int16_t VersionMinor() const { return 0; }
    int16_t VersionRevision() const { return 0; }
    QString VersionPath() const;
    bool booCargarGestorObjetos(IOrigenDatos& p_InterfazAlmacenamiento);
    void ObtenerListaPropiedades(const QString& p_strObjeto, Plataforma::Coleccion& p_Lista) const;
    // Writes p_strRuta + "\QVS_" + object + ".TXT": one line "NAME=value" per property.
    void MostrarValoresObjeto(const QString& p_strRuta, const Plataforma::Coleccion& p_Valores,
                              const QString& p_strObjeto) const;
    bool booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida, QString& p_strObjeto,
                                              QString& p_strPropiedad) const;
    bool booExisteNumeroPartida(int32_t p_lngPartida) const;
    bool booObtenerMAC_IMP(const Plataforma::Coleccion& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           Plataforma::Coleccion& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                           const QString& p_strIdioma) const;
    bool booObtenerMAC_FIC(const Plataforma::Coleccion& p_ValoresObjeto, const QString& p_strNombreObjeto,
                           Plataforma::Coleccion& p_MAC_FIC, bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const Plataforma::Coleccion& p_ValoresObjeto,
                                 const QString& p_strNombreObjeto, Plataforma::Coleccion& p_TablaPartidas,
                                 bool p_booTexto) const;
    bool booCopiarObjeto(const QString& p_strObjeto, const Plataforma::Coleccion& p_ObjOrigen,
                         Plataforma::Coleccion& p_objDestino) const;
    bool booAgregarObjeto_Col(const QString& p_strObjeto, const Plataforma::Coleccion& p_colObjetosOrigen,
                              Plataforma::Coleccion& p_colObjetosDestino) const;

    // The definition of an object (names without regard to case), or null; no message.
    const clsDefinicionObjeto* pDefinicion(const QString& strObjeto) const;

private:
    clsDefinicionObjeto* pDefinicionCargada(const QString& strObjeto) const;
    // The record's item of the property when a value of p_tipoPedido may be read from it (the
    // checks and boxes of RecuperarValor); null otherwise. A pair of names known and an item of
    // the kind found by its hint take no call; anything else goes the long way, which says why.
    const Plataforma::Variante* pValorRecuperado(const QString& p_strObjeto, const QString& p_strPropiedad,
                                                 Plataforma::TipoVariante p_tipoPedido,
                                                 const Plataforma::Coleccion& p_Objeto) const {
        if (Acceso* a = pAccesoVisto(p_strObjeto, p_strPropiedad)) {
            const auto& p = Propiedad(*a);
            const Plataforma::TipoVariante tipo = TipoDe(p.tipoMemoria);
            if (tipo == Plataforma::TipoVariante::Vacio || tipo == p_tipoPedido)
                if (const Plataforma::Variante* v = p_Objeto.pItem(p.strCampo, a->lngPistaLeer)) return v;
        }
        return pValorRecuperadoLargo(p_strObjeto, p_strPropiedad, p_tipoPedido, p_Objeto);
    }
    const Plataforma::Variante* pValorRecuperadoLargo(const QString& p_strObjeto,
                                                      const QString& p_strPropiedad,
                                                      Plataforma::TipoVariante p_tipoPedido,
                                                      const Plataforma::Coleccion& p_Objeto) const;
    // The kind a value of the memory type must have; Vacio for a type outside the four.
    static Plataforma::TipoVariante TipoDe(TipoMemoria t) {
        switch (t) {
        case TipoMemoria::CUR:
            return Plataforma::TipoVariante::Moneda;
        case TipoMemoria::BOO:
            return Plataforma::TipoVariante::Booleano;
        case TipoMemoria::STR:
            return Plataforma::TipoVariante::Texto;
        case TipoMemoria::LNG:
            return Plataforma::TipoVariante::Long;
        case TipoMemoria::Otro:
            break;
        }
        return Plataforma::TipoVariante::Vacio;
    }
    void IndexarObjeto(const QString& strNombre, clsDefinicionObjeto* definicion);
    // Files the property's box number, when it has one; false (shown) when another property
    // holds it.
    bool booIndexarPartida(const clsDefinicionObjeto& definicion, const QString& strPropiedad);
    // As pDefinicion; a missing object is shown under strTitulo (twice with booDosVeces).
    const clsDefinicionObjeto* pBuscar(const QString& strObjeto, const QString& strTitulo,
                                       bool booDosVeces = false) const;

    // What a read or a write of one property of one object finds, kept for the pair of texts it is
    // asked by (the checks read every record by the same literals, the import writes by the same
    // names): the definition, the property's place in it and the record's positions last found
    // for reading and for writing (hints: records of one shape keep their items in one order).
    struct Acceso {
        const clsDefinicionObjeto* pDefinicion = nullptr;
        size_t lngPropiedad = 0;
        QString strCampo; // the property's own name: its place still holds it while this is its text
        const QChar* pCampo = nullptr; // its buffer
        int32_t lngPistaLeer = 0;
        int32_t lngPistaEscribir = 0;
    };
    // The object's property, without a message; null when either is missing (the callers then
    // take the long way, which says so).
    Acceso* pAcceso(const QString& p_strObjeto, const QString& p_strPropiedad) const {
        if (Acceso* a = pAccesoVisto(p_strObjeto, p_strPropiedad)) return a;
        return pAccesoNuevo(p_strObjeto, p_strPropiedad);
    }
    // The same when the pair was asked for before (null when not, or when the definition's
    // properties were loaded again and its place no longer holds its name).
    Acceso* pAccesoVisto(const QString& p_strObjeto, const QString& p_strPropiedad) const {
        Acceso* a = m_memoAccesos.pBuscar(p_strObjeto, p_strPropiedad);
        if (!a) return nullptr;
        const auto& v = a->pDefinicion->m_propiedades;
        return a->lngPropiedad < v.size() && v[a->lngPropiedad].strCampo.constData() == a->pCampo ? a
                                                                                                  : nullptr;
    }
    Acceso* pAccesoNuevo(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    const clsDefinicionObjeto::Propiedad& Propiedad(const Acceso& a) const {
        return a.pDefinicion->m_propiedades[a.lngPropiedad];
    }

    Plataforma::Coleccion m_colObjetos;
    Plataforma::Coleccion m_colCampos;
    Plataforma::Coleccion m_colCamposOrigen;
    Plataforma::Coleccion m_colCamposOrden;
    Plataforma::Coleccion m_colCondiciones;
    Plataforma::Coleccion m_colIndicePartidas;
    QHash<QString, clsDefinicionObjeto*> m_indiceObjetos; // name as read and case-folded
    // The definition of a name asked for again by the same text (every read of a value names its object).
    mutable Plataforma::MemoIdentidad<clsDefinicionObjeto*, 16> m_memoObjetos;
    mutable Plataforma::MemoIdentidadPar<Acceso, 256> m_memoAccesos;
};

} // namespace ZJ05_GESOBJ
