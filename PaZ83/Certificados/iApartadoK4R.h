#pragma once
// The sections of a withholding certificate (K4R) and what they share.
//
// A section takes from every payment line of a certificate the ones that are its own, as rows
// (booAñadirRegistro), and afterwards adds its rows into the amounts of the certificate's value
// record "DEC_K4R" (booObtenerDatosK4R). The certificate record drives them (ClsMK4R): it hands
// each line to the six sections in their order, then has each sum its rows, then empties
// Registros, so that the next certificate starts from nothing.
//
//   ClsPremios premios;
//   premios.booAñadirRegistro(lineaSet, 2005);   // set holding the line under "PERCEPTOR"
//   premios.booObtenerDatosK4R(certificadoSet);  // set holding "DEC_K4R"
//   premios.Registros.clear();
//
// Sums build on what the certificate already holds: each row reads the property, adds and writes
// it back. Amounts are exact (Moneda); one that leaves the amount's range is reported under the
// section's title and makes the operation fail, the other rows still summed.
#include "Coleccion.h"
#include "Moneda.h"
#include "Variante.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace PAZ83 {

// One row of a section: the values of one payment line that the section keeps (each section its
// own selection; the rest stay at zero).
struct FilaApartadoK4R {
    Plataforma::Moneda curIMP_PERC_INT;
    Plataforma::Moneda curRETEN_PRACT;
    Plataforma::Moneda curVAL_PERC_ESP;
    Plataforma::Moneda curING_CUEN_EFEC;
    Plataforma::Moneda curING_CUEN_REP;
    Plataforma::Moneda curCANT_NO_INTEG;
    Plataforma::Moneda curGAS_SEG_SOC;
    int32_t lngSUBCLAVE = 0;
    int32_t lngEJ_DEVENGO = 0;
    QString strCLAVE_PER;
};

class iApartadoK4R {
public:
    virtual ~iApartadoK4R() = default;

    // The section's rows in the order they were taken.
    std::vector<FilaApartadoK4R> Registros;

    // Takes the payment line of p_Datos ("PERCEPTOR") when it belongs to the section, for the
    // certificate of year p_lngEjercicioMK4R. False only after a failure it has shown.
    virtual bool booAñadirRegistro(const Plataforma::Coleccion& p_Datos, int32_t p_lngEjercicioMK4R) = 0;
    // Adds the rows into "DEC_K4R" of p_MK4R. False only after a failure it has shown.
    virtual bool booObtenerDatosK4R(Plataforma::Coleccion& p_MK4R) = 0;
};

namespace ApartadosK4R {

// The certificate of the return's year; an accrual year of 0 stands for it.
inline constexpr int32_t lngEJERCICIO = 2005;

// The payment line of a section's call, read through the object manager: a property that cannot
// be read counts as 0 or empty (the object manager has said why).
class Linea {
public:
    // The "PERCEPTOR" record of the set; without one, a box under the title and booValida false.
    Linea(const Plataforma::Coleccion& p_Datos, const QString& p_strTitulo);
    bool booValida() const { return m_rec != nullptr; }

    Plataforma::Moneda cur(const QString& p_strPropiedad) const;
    int32_t lng(const QString& p_strPropiedad) const;
    QString str(const QString& p_strPropiedad) const;

    int32_t lngEjDevengo() const { return lng(QStringLiteral("EJ_DEVENGO")); }
    int32_t lngSubclave() const { return lng(QStringLiteral("SUBCLAVE")); }
    // CLAVE_PER in upper case, blanks kept.
    QString strClave() const;
    // Accrual year 0 or the certificate's.
    bool booDelEjercicio(int32_t p_lngEjercicio) const;
    // Work income: "A", "B", "C", "E", "M" with any subkey, "F" with subkey 1.
    bool booRendimientoTrabajo() const;

private:
    std::shared_ptr<Plataforma::Coleccion> m_rec;
};

// The sums of one section into the certificate record "DEC_K4R" of a set.
class Suma {
public:
    // Without a certificate record in the set, a box under the title and booFallo true.
    Suma(Plataforma::Coleccion& p_MK4R, const QString& p_strTitulo);
    bool booFallo() const { return m_booFallo; }

    // The property's amount; 0 when it cannot be read.
    Plataforma::Moneda Leer(const QString& p_strPropiedad) const;
    // The property plus each of mas minus each of menos, written back.
    void Sumar(const QString& p_strPropiedad, std::initializer_list<Plataforma::Moneda> mas,
               std::initializer_list<Plataforma::Moneda> menos = {});
    // Writes a value as it is.
    void Poner(const QString& p_strPropiedad, const Plataforma::Variante& p_Valor);
    // A failure of the caller's own, shown under the section's title.
    void Fallo(const QString& p_strDescripcion);

private:
    std::shared_ptr<Plataforma::Coleccion> m_rec;
    QString m_strTitulo;
    bool m_booFallo = false;
};

// The amount's own overflow text, and a box with it under the title.
extern const QString strDESBORDAMIENTO;
void InformarDesbordamiento(const QString& p_strTitulo);
// The line of row i (from 0) of a section of two lines: the first row on line 1, the second on
// line 2, or every row on line 1 when the section holds more than two.
inline int32_t lngLineaDeDos(size_t p_lngFilas, size_t p_lngFila) {
    return p_lngFilas > 2 ? 1 : static_cast<int32_t>(p_lngFila) + 1;
}
// A property name of a numbered line: prefix, "_" and n.
QString strLinea(const char* p_szPrefijo, int32_t p_lngLinea);

} // namespace ApartadosK4R

} // namespace PAZ83
