#pragma once
// One record format: a record type of a fixed-width file as its definition file describes
// it. Holds its fields and repeated groups in one collection keyed by name, in record order,
// lays out their positions, recognises its records, reads and writes fields by name, and
// converts records to and from value collections.
#include "ClsCampo.h"
#include "ClsElementoFormato.h"
#include "Coleccion.h"
#include "clsTabla.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ZJ05_VOZIDO {

class ClsFormato : public Plataforma::ObjetoVariante {
public:
    int16_t intCamposVacios = 0;

    void strNombre(const QString& p_strValor);
    const QString& strNombre() const { return m_strNombre; }
    // The items: ClsCampo and clsTabla objects keyed by name.
    Plataforma::Coleccion& colCampos() { return m_colCampos; }
    const Plataforma::Coleccion& colCampos() const { return m_colCampos; }
    // Record length: the sum of the items' lengths.
    int32_t lnglongitud() const;

    // ---- Building while a definition file is read ----
    // Adds a field read from its line, at the end or in front of the item p_strCampoPosterior.
    bool booAgregarCampo(const Plataforma::Coleccion& p_Datos, bool p_booConClave,
                         const QString& p_strCampoPosterior = QString());
    // Adds a group read from its "TAB" line at the end (a group without a name is not added).
    // False when the group could not be added.
    bool AgregarTabla(const std::shared_ptr<clsTabla>& p_Tabla);
    // Adds a field to the named group and gives the number of fields it still expects.
    // False when the group is missing or refused the field.
    bool AgregarCampoTabla(const QString& p_strTabla, const Plataforma::Coleccion& p_Datos,
                           int32_t& p_intRestantes);
    // Position pass over every item.
    bool booAgregar_LngIni_Campos();

    // ---- Records ----
    bool booIdentificarRegistro(const QString& p_strRegistro) const;
    QString strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo,
                            const QString& p_strTabla, int32_t p_intFila) const;
    bool BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                         const QString& p_strTabla, int32_t p_intFila) const;

    // ---- Lookups by name ----
    int32_t lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const;
    int32_t lngContadorCampo(const QString& p_strCampo) const;
    int32_t lngNumFilasTabla(const QString& p_strTabla) const;
    bool booTieneTabla() const;
    bool booExiste_Si_No_Tabla(Plataforma::Coleccion& p_Datos) const;
    // The field of the format (not of a group) of that name; nullptr when absent.
    ClsCampo* pCampo(const QString& p_strCampo) const;
    clsTabla* pTabla(const QString& p_strTabla) const;

    // ---- Record values ----
    // The record built from a value collection in mode "MAC", "COL", "VAC" or "MAO". Empty text,
    // and p_booValido false, when a field refused its value or the walk met an error.
    QString strConstruirRegistro(const Plataforma::Coleccion& p_Datos, const QString& p_strMa,
                                 bool& p_booValido) const;
    bool booObtenerValorCampoTabla(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, Plataforma::Coleccion& p_Datos) const;
    bool booCargar_Maestro(const QString& p_strRegistro, Plataforma::Coleccion& p_Maestro,
                           const QString& p_strTipoMaestro) const;

    // ---- Record check (ClsFormato_Verificacion.cpp) ----
    // Checks every item of the record; every fault is collected in p_Errores and, when a
    // report is given, noted in it. True when every item passed.
    bool booVerificarRegistro(const QString& p_strRegistro, Plataforma::Coleccion& p_Errores,
                              clsInformeErrores* p_objInforme) const;
    // Checks a field line (keyed by column name) with the field p_strCampo, or a new field
    // when the format holds none of that name; p_Errores receives its definition errors.
    bool booValidarCampo(const Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_Errores,
                         const QString& p_strCampo) const;
    void EliminarErroresTipo(const QString& p_strRegistro,
                             const Plataforma::Coleccion& p_colModificaciones) const;

    // ---- Editing and definition lines (ClsFormato_Edicion.cpp) ----
    // Removes the item of that name; an empty name means the blank field.
    bool booBorrarCampo(const QString& p_strNombre);
    // Inserts a blank field (key "CPO_KKK") in front of the item p_strCampoPosterior.
    void AgregarCampoVacio(const QString& p_strCampoPosterior);
    // Changes a field from a field line keyed by column name; a new name puts a new field in
    // its place.
    bool booModificarCampo(const QString& p_strCampo, const Plataforma::Coleccion& p_Datos);
    // Appends a line holding one blank and then the lines of the items.
    bool booFicheroFormato(const QString& p_strSeparador, Plataforma::Coleccion& p_Datos) const;

    // ---- Lists and reports (ClsFormato_Listados.cpp) ----
    bool booGridCampos(Plataforma::Coleccion& p_Lista) const;
    bool booLstbox_Maestro_For(Plataforma::Coleccion& p_Datos, Plataforma::Coleccion& p_colLst) const;
    void ObtenerInforme(Plataforma::Coleccion& p_Datos) const;
    void ObtenerDatosFormato(Plataforma::Coleccion& p_Datos) const;
    void ObtenerResumen(Plataforma::Coleccion& p_Lista) const;

private:
    void AgregarCabeceraInforme(Plataforma::Coleccion& p_Lista) const;
    void AgregarPieInforme(Plataforma::Coleccion& p_Lista) const;

    bool booExisteCampo(const QString& p_strCampo, const QString& p_strTabla) const;
    const ClsCampo* pCampoDe(const QString& p_strCampo, const QString& p_strTabla) const;

    // The items as fields or groups, in record order: taken out of their values once while the
    // collection keeps its stamp (a field changed in place keeps its object), not for every line.
    struct Elemento {
        const ClsCampo* pCampo;
        const clsTabla* pTabla;
    };
    const std::vector<Elemento>& Elementos() const;

    // What the record walks take from the fields, kept while the items keep their stamp and no
    // field has changed (ClsCampo::lngRevision): the fields that define the record type, where
    // they lie and their blind values as the comparison takes them (trimmed, in capitals); and for
    // each item, how many fields of the format fill its object's collection in mode "MAO".
    struct CampoTipo {
        const ClsCampo* pCampo;
        int32_t lngInicio;   // from 1
        int32_t lngLongitud; // of the field's text
        QString strCiego;
    };
    struct Derivados {
        std::vector<CampoTipo> camposTipo;
        // A field defining the type lies in a group: the record is identified the slow way.
        bool booTipoEnTabla = false;
        std::vector<int32_t> camposObjeto; // by item, as Elementos()
        // The record length when every item is a field (a group's rows are not followed here).
        bool booSoloCampos = true;
        int32_t lngLongitud = 0;
    };
    const Derivados& DatosDerivados() const;

    QString m_strNombre;
    Plataforma::Coleccion m_colCampos;
    mutable qsizetype m_lngUltimaLongitud = 0; // of the last record built: room for the next
    mutable std::vector<Elemento> m_elementos;
    mutable Plataforma::Coleccion::Sello m_selloElementos;
    mutable bool m_booElementos = false;
    mutable Derivados m_derivados;
    mutable Plataforma::Coleccion::Sello m_selloDerivados;
    mutable uint64_t m_lngRevisionDerivados = 0;
    mutable bool m_booDerivados = false;
};

} // namespace ZJ05_VOZIDO
