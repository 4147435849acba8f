#pragma once
// The re-validation of a run's records: every value of the data file checked again against the
// form's rules before anything is printed or written. The submission object owns the one instance
// of a run and sets objPresentacion to itself; the record classes set strReferencia and call the
// rules. Each rule adds one print error record per violation to the caller's error collection and
// answers true when it found nothing wrong; no rule stops the next one.
//
//   objValidaciones.strReferencia = strRef;
//   bool ok = objValidaciones.booValidarDatosObligatorios(colValor, colErrores, "PERCEPTOR", "2");
//
// The subkey, disability and month lists of the "_PRN" folder are read once per run, at their
// first use; a list that could not be read fails its rule for every record, its box shown once.
#include "Coleccion.h"
#include "Moneda.h"
#include "clsLstDescrip.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}

namespace ZJMZ8305 {

class clsPresentacion;

class clsValidacionesZ83 {
public:
    QString strReferencia;
    clsPresentacion* objPresentacion = nullptr;

    // p_colValor: the values of one object; p_colDatos: one entry per object name (the MAO
    // collection of a recipient line, the value collection of a submitter or withholder).
    bool booValidarDatosObligatorios(const Plataforma::Coleccion& p_colValor,
                                     Plataforma::Coleccion& p_colErrores, const QString& p_strObjeto,
                                     const QString& p_strTipoRegistro);
    bool booValidarModeloEjercicio(int32_t p_lngEjercicio, const Plataforma::Coleccion& p_colDatos,
                                   Plataforma::Coleccion& p_colErrores, const QString& p_strObjeto,
                                   const QString& p_strTipoRegistro);
    bool booValidarDatosPerceptor(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                                  const QString& p_strTipoRegistro);
    bool booValidarTopesImportes(const QString& p_strObjeto, const Plataforma::Coleccion& p_colMAO,
                                 const QString& p_strTipoRegistro, Plataforma::Coleccion& p_colErrores);
    bool booValidar_CodigoProvincia(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                                    const QString& p_strObjeto, const QString& p_strTipoRegistro);
    bool booValidarSubclaves(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDiscapacidad(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarClavePercepcion(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // May write EJER_DEVEN back (2005 becomes 0).
    bool booValidarEjDevengo(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    // Applies the signs and divides the amounts by 100 in the collection.
    bool booValidar_Importes(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosDeclarante(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosDeclaracion(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarImportesDeclarante(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosAuxiliares(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);
    bool booValidarTelefono(const QString& p_strObjeto, Plataforma::Coleccion& p_colDatos,
                            Plataforma::Coleccion& p_colErrores);
    bool booValidarDatosPresentador(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);

    // How many list files the rules have read so far (one per list and run).
    int32_t lngLecturasListas() const { return m_lngLecturasListas; }

private:
    enum class EstadoLista { SinCargar, Cargada, Fallida };
    struct ListaRun {
        const char* szFichero;
        clsLstDescrip lista;
        EstadoLista estado = EstadoLista::SinCargar;
    };

    // What the mandatory-data and amount-cap rules need of an object's properties of one record
    // type, worked out from the definitions once per run (they do not change during it).
    struct ImporteConTope {
        QString strPropiedad;
        QString strTipoDato;
        bool booTieneTope = false; // false: the cap lies beyond the amount type
        Plataforma::Moneda curTope;
        int32_t lngNumero = 0; // the property's digits: (NUM - 2) nines and ".99" is the cap
    };
    struct PropiedadesRegistro {
        const void* pDefinicion = nullptr;
        std::vector<QString> obligatorias;
        std::vector<ImporteConTope> importes;
    };
    const PropiedadesRegistro& Propiedades(const QString& p_strObjeto, const QString& p_strTipoRegistro);

    // p_intTipoRegistro: 0, 1, 2 or 8.
    bool booValidarNIF(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                       int16_t p_intTipoRegistro);
    bool booValidarMunicipio(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                             const QString& p_strObjeto, const QString& p_strTipoRegistro);
    bool booValidarFirma(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores,
                         const QString& p_strTipoRegistro);
    bool booValidarTotalRetenedores(Plataforma::Coleccion& p_colDatos, Plataforma::Coleccion& p_colErrores);

    // The rule's body with its run-time errors trapped: a box titled p_strTitulo, and false.
    template <class F> bool booRegla(const QString& p_strTitulo, F&& p_fnCuerpo);
    // The list loaded at its first use; null when it could not be (its box shown that once).
    const clsLstDescrip* pLista(ListaRun& p_lista);

    ZJ05_GESOBJ::clsgestorObjetos& Objetos() const;
    QString strIdioma() const;
    int16_t intNumeroDeclaracion() const;
    // A serious entry: the message of the code, ": " and the detail when not blank.
    void Grave(const QString& p_strCodigo, Plataforma::Coleccion& p_colErrores,
               const QString& p_strDetalle = {});
    // A warning: the message of the code and the type "AVI", then ": NIF: " and the NIF.
    void Aviso(const QString& p_strCodigo, int16_t p_intNumero, const QString& p_strReferencia,
               const QString& p_strNif, Plataforma::Coleccion& p_colErrores);

    // The values of the object in the data collection; a run-time error when it has none.
    std::shared_ptr<Plataforma::Coleccion> colEntrada(const Plataforma::Coleccion& p_colDatos,
                                                      const QString& p_strObjeto) const;
    // Reads through the object manager into a variable of the memory type; the variable's start
    // value (empty, 0) when the manager refused it (it has told why).
    QString strLeer(const Plataforma::Coleccion& p_colDatos, const QString& p_strObjeto,
                    const QString& p_strPropiedad) const;
    int32_t lngLeer(const Plataforma::Coleccion& p_colDatos, const QString& p_strObjeto,
                    const QString& p_strPropiedad) const;
    Plataforma::Moneda curLeer(const Plataforma::Coleccion& p_colDatos, const QString& p_strObjeto,
                               const QString& p_strPropiedad) const;
    // The same, from the object's values already taken out of the data collection.
    QString strValor(const Plataforma::Coleccion& p_colObjeto, const QString& p_strObjeto,
                     const QString& p_strPropiedad) const;
    int32_t lngValor(const Plataforma::Coleccion& p_colObjeto, const QString& p_strObjeto,
                     const QString& p_strPropiedad) const;
    Plataforma::Moneda curValor(const Plataforma::Coleccion& p_colObjeto, const QString& p_strObjeto,
                                const QString& p_strPropiedad) const;
    void Guardar(Plataforma::Coleccion& p_colObjeto, const QString& p_strObjeto,
                 const QString& p_strPropiedad, const Plataforma::Variante& p_valor) const;
    void Escribir(Plataforma::Coleccion& p_colDatos, const QString& p_strObjeto,
                  const QString& p_strPropiedad, const Plataforma::Variante& p_valor) const;
    // The recipient's NIF of the details: NIF_PER_2, or NIF_REP_2 when that is blank.
    QString strNifPerceptor(const Plataforma::Coleccion& p_colDatos) const;

    ListaRun m_Subclaves{"SUBCLAVE.TXT", {}, EstadoLista::SinCargar};
    ListaRun m_Discapacidad{"DISCAPACIDAD.TXT", {}, EstadoLista::SinCargar};
    ListaRun m_Meses{"MESES.TXT", {}, EstadoLista::SinCargar};
    int32_t m_lngLecturasListas = 0;
    std::map<QString, PropiedadesRegistro> m_propiedades; // by object, "|" and record type
};

} // namespace ZJMZ8305
