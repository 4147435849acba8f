#pragma once
// The definition of one business object: its property rows of the dictionary (22 texts each,
// in the column order of the loader), the metadata of each property, the defaults of a new
// value record and the rendering of a record's values as screen, file and box texts.
//
// Every row is read once, when it is loaded: the getters answer from that reading and show
// the messages of a value that did not read (an empty "NUM", for instance) at each call.
#include "Coleccion.h"
#include "Variante.h"

#include "MemoIdentidad.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ZJ05_GESOBJ {

// Positions (1-based) of the columns in a property row.
enum ColumnaObjetos : int32_t {
    colOBJETO = 1,
    colORDEN,
    colCAMPO,
    colDES_CAS,
    colDES_EUS,
    colTIPO,
    colOBLIGATORIO,
    colVAL_DEF,
    colNUM,
    colTAG,
    colCONTADOR,
    colPARTIDA,
    colSUBPARTIDA,
    colTIPO_DATO,
    colDECIMALES,
    colTIPO_EXT,
    colLON_EXT,
    colTIPO_SAL,
    colLON_SAL,
    colADMITE_NEG,
    colCONTADOR_ALTERNATIVO,
    colMODALIDAD,
    NUMERO_COLUMNAS_OBJETOS = colMODALIDAD
};

enum class TipoMemoria { STR, LNG, CUR, BOO, Otro };
enum class TipoDato {
    IMPORTE,
    ENTERO_EDIT,
    FECHA,
    REAL,
    PORCENTAJE,
    TEXTO,
    EPIGRAFE,
    MARCA,
    LOGICO,
    CODIGO,
    ENTERO,
    Otro
};

class clsgestorObjetos;

class clsDefinicionObjeto : public Plataforma::ObjetoVariante {
public:
    clsDefinicionObjeto() = default;
    clsDefinicionObjeto(const clsDefinicionObjeto&) = delete;
    clsDefinicionObjeto& operator=(const clsDefinicionObjeto&) = delete;

    // The object's name, used in messages.
    QString strNombre;

    // The property rows keyed by "CAMPO" as read, in loading order.
    const Plataforma::Coleccion& Propiedades() const { return m_colPropiedades; }
    // Replaces the rows: the definition is emptied and each row loaded as by booCargarPropiedad.
    bool booEstablecerPropiedades(const Plataforma::Coleccion& colFilas);

    // Empties p_Objeto and fills it with one item per property of the four memory types, at
    // its default, keyed by "CAMPO" as read.
    bool booCrearObjeto(Plataforma::Coleccion& p_Objeto) const;
    // Adds a row (22 texts) under its "CAMPO"; a name already present is refused.
    bool booCargarPropiedad(const std::shared_ptr<Plataforma::Coleccion>& p_Propiedad);

    int32_t lngNumero(const QString& p_strPropiedad) const;
    int32_t lngLongitudExterna(const QString& p_strPropiedad) const;
    int32_t lngLongitudSalida(const QString& p_strPropiedad) const;
    int32_t lngContador(const QString& p_strPropiedad) const;
    int32_t lngContadorAlternativo(const QString& p_strPropiedad) const;
    QString strTipoMemoria(const QString& p_strPropiedad) const;
    QString strTipoDato(const QString& p_strPropiedad) const;
    QString strTipoExterno(const QString& p_strPropiedad) const;
    QString strTipoSalida(const QString& p_strPropiedad) const;
    QString strModalidad(const QString& p_strPropiedad) const;
    QString strTag(const QString& p_strPropiedad) const;
    // "CAMPO" of the row at a position from 1, trimmed and upper-cased.
    QString strPropiedad(int16_t p_intNdx) const;
    bool booObligatorio(const QString& p_strPropiedad) const;
    // The properties that must have a value, as strPropiedad names them, in their order.
    const QStringList& PropiedadesObligatorias() const { return m_obligatorias; }
    bool booAdmiteNegativo(const QString& p_strPropiedad) const;
    // "DES_EUS" for the language "E" (trimmed, any case), "DES_CAS" for any other.
    QString strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const;
    Plataforma::Variante varValorDefecto(const QString& p_strPropiedad) const;
    // Empties p_Lista and appends the "CAMPO" of every row, as read, without keys.
    void ObtenerListaPropiedades(Plataforma::Coleccion& p_Lista) const;
    // What a line of a file takes from each property, in their order, without a message: its
    // "CAMPO" as read, its tag (as strTag gives it) and its counter (0, and booContadorLegible
    // false, where the column is not a whole number: lngContador says so).
    struct DatosFichero {
        QString strCampo;
        QString strTag;
        int32_t lngContador = 0;
        bool booContadorLegible = true;
    };
    std::vector<DatosFichero> DatosFicheroPropiedades() const;
    int32_t lngPartida(const QString& p_strPropiedad) const;
    bool booSubPartida(const QString& p_strPropiedad) const;

    // Rendering: print (screen) text, file text, box text of one value, and the gathering of a
    // record's texts into a MAC collection or a box table (appended to what they hold).
    QString strValorPAN(const QString& p_strPropiedad, const Plataforma::Coleccion& p_ValoresObjeto,
                        const QString& p_strIdioma) const;
    bool booObtenerMAC_IMP(const Plataforma::Coleccion& p_ValoresObjeto, Plataforma::Coleccion& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo, const QString& p_strIdioma) const;
    QString strValorFIC(const QString& p_strPropiedad, const Plataforma::Coleccion& p_ValoresObjeto) const;
    QString strValorTablaPartidas(const QString& p_strPropiedad, const Plataforma::Coleccion& p_ValoresObjeto,
                                  bool p_booValorRenta) const;
    bool booObtenerMAC_FIC(const Plataforma::Coleccion& p_ValoresObjeto, Plataforma::Coleccion& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo) const;
    // booObtenerMAC_FIC over the texts of an earlier record in place: the p_lngCuantos items of
    // p_MAC_FIC from position p_lngPrimero on, which hold in their order the keys it gave that
    // record, take this record's texts (with the same messages); no item is made or moved. False
    // when those items are not its keys, the texts then partly written (to be made again whole).
    bool booActualizarMAC_FIC(const Plataforma::Coleccion& p_ValoresObjeto, Plataforma::Coleccion& p_MAC_FIC,
                              int32_t p_lngPrimero, int32_t p_lngCuantos,
                              bool p_booUtilizarContadorAlternativo) const;
    bool booObtenerTablaPartidas(const Plataforma::Coleccion& p_ValoresObjeto,
                                 Plataforma::Coleccion& p_TablaPartidas, bool p_booTexto) const;
    int16_t intDecimales(const QString& p_strPropiedad) const;

    int32_t lngNumeroPropiedades() const { return static_cast<int32_t>(m_propiedades.size()); }

private:
    friend class clsgestorObjetos;

    // A whole number read from a column; the text kept for the message of a failed reading.
    struct Entero {
        int32_t lngValor = 0;
        bool booCorrecto = true;
        QString strTexto;
    };
    struct Propiedad {
        std::shared_ptr<Plataforma::Coleccion> fila;
        QString strCampo;      // as read: the key of the row and of the record's item
        QString strCampoMayus; // trimmed, upper-cased
        QString strTipoMemoria, strTipoDato, strTipoExterno, strTipoSalida, strModalidad, strTag;
        QString strDesCas, strDesEus, strValDef;
        TipoMemoria tipoMemoria = TipoMemoria::Otro;
        TipoDato tipoDato = TipoDato::Otro;
        Entero numero, lonExt, lonSal, contador, contadorAlt, partida, decimales;
        bool booObligatorio = false, booAdmiteNegativo = false, booSubPartida = false;
        // The default, when it could be worked out at loading without a message.
        bool booDefectoListo = false;
        Plataforma::Variante varDefecto;
        QString strClaveContador, strClaveContadorAlt, strClavePartida, strPartida;
        // Where the last record read held the property's item, at first where a record made by
        // booCrearObjeto holds it (0: none): the records of a file's lines, made alike, have
        // their items in the same places.
        mutable int32_t lngPosicionRegistro = 0;
    };

    const Propiedad* pBuscar(const QString& strPropiedad) const;
    // As pBuscar; a missing property is shown under strTitulo.
    const Propiedad* pPropiedad(const QString& strPropiedad, const QString& strTitulo) const;
    int32_t lngEntero(const Propiedad& p, const Entero& e, const char* szColumna,
                      const QString& strTitulo) const;
    int32_t lngColumna(const QString& strPropiedad, Entero Propiedad::*pCampo, const char* szColumna,
                       const QString& strTitulo) const;
    QString strCampoTexto(const QString& strPropiedad, QString Propiedad::*pCampo,
                          const QString& strTitulo) const;
    bool booDefecto(const Propiedad& p, Plataforma::Variante& varDefecto, QString& strError) const;

    // The text of a value already taken from the record (null: the record lacks it).
    QString strValor(const Propiedad* p, const QString& strPropiedad, const Plataforma::Variante* pValor,
                     int intDestino, const QString& strIdioma, bool booValorRenta) const;
    // The record's item of each property, by the definition's order, in one pass over the record.
    std::vector<const Plataforma::Variante*> ValoresPorPropiedad(const Plataforma::Coleccion& rec) const;
    // The record's item of a property: at the place where the last record held it when the key
    // there is the property's own text (the records of a file's lines are read without a
    // look-up), else by its key; nullptr when the record lacks it.
    const Plataforma::Variante* pValorDe(const Plataforma::Coleccion& rec, const Propiedad& p) const;
    // The properties a record's file or print texts may come from, in their order: those whose
    // counter (or alternative counter) is not 0, or is no number (said at each conversion). A
    // record holds far more properties than it writes: only these are looked up in it.
    const std::vector<int32_t>& PropiedadesConContador(bool booAlternativo) const {
        return booAlternativo ? m_conContadorAlt : m_conContador;
    }

    // The file texts of the last record converted by booObtenerMAC_FIC without a message, kept
    // while the record keeps its stamp: the withholder's and the run's records, the same for every
    // line of a file, are converted once. Filled in place, so that its room serves the next record.
    struct MemoFIC {
        const Plataforma::Coleccion* pRegistro = nullptr;
        Plataforma::Coleccion::Sello sello;
        bool booAlternativo = false;
        std::vector<std::pair<size_t, QString>> textos; // by property
    };
    mutable MemoFIC m_memoFIC;

    Plataforma::Coleccion m_colPropiedades;
    std::vector<Propiedad> m_propiedades;
    QStringList m_obligatorias;
    QHash<QString, int32_t> m_indice; // key as read and case-folded key -> index
    // The index of a name asked for again by the same text (a record's every read asks by name).
    mutable Plataforma::MemoIdentidad<int32_t> m_memoIndice;
    // A new record at its defaults, copied by booCrearObjeto when every default is known.
    Plataforma::Coleccion m_prototipo;
    bool m_booPrototipoListo = true;
    std::vector<int32_t> m_tiposDesconocidos; // properties that get no item
    std::vector<int32_t> m_conContador, m_conContadorAlt;
    int32_t m_lngItemsRegistro = 0; // items of a record made by booCrearObjeto
};

} // namespace ZJ05_GESOBJ
