#pragma once
// The withholding certificate (form K4R) of one recipient for one accrual year.
//
// A recipient is the withholder's NIF, the recipient's NIF and its representative code; it has one
// or more payment lines (rows of PERCEPTOR told apart by COD_PER). The certificate of a year is
// composed from the lines of that year by the six sections, and then replaced by the version the
// user saved, if any (table MK4R, connection "DATOS_MK4R"). The years list says which years have a
// certificate of their own: 2005, and every other accrual year with social-security contributions.
//
//   ClsMK4R k4r;
//   Coleccion ejercicios;                       // years keyed "K_"+year
//   k4r.booObtenerEjerciciosII(nifRet, nifPer, codRep, ejercicios);
//   Coleccion dec;                              // becomes the "DEC_K4R" record
//   const ResultadoK4R r = k4r.Componer(dec, retenedor, perceptor, 2005, "C");
//   if (r.estado == ComposicionK4R::NoCalculado) ...   // r.strMotivo: why, for the user
//   k4r.Calcular(set);                          // set with "DEC_K4R": pay to integrate
//   k4r.booMEM_BAS(set, booAlta, "C");           // one transaction
//
// For a certificate run: booCodPer finds the line by which the recipient is loaded,
// booCalcularDeclaracionesK4R assembles withholder, recipient and certificate from the database,
// and booCrearFicheroDatosMK4R appends the certificate's lines to the run's data file (R01, R04,
// R05, then one line per filled box, the withholder's before the certificate's).
//
// Every value reaches SQL bound. Run-time failures are shown in boxes under each operation's title;
// a recipient without lines, a certificate never saved or one that cannot be computed (a payment
// line that cannot be read) show nothing: the composition's answer tells them apart, with the
// reason in the caller's language, and the caller tells the user.
#include "Coleccion.h"
#include "iApartadoK4R.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace PAZ83 {

// What a composition came to.
enum class ComposicionK4R {
    Guardado,    // the sums, replaced by the certificate the user saved
    SinGuardar,  // the sums of the lines; the user never saved this certificate
    NoCalculado, // a step failed: the certificate is to be neither shown, printed nor saved
};
struct ResultadoK4R {
    ComposicionK4R estado = ComposicionK4R::SinGuardar;
    // NoCalculado: why, in the language asked, to be shown to the user.
    QString strMotivo;
};

class ClsMK4R {
public:
    ClsMK4R();
    ~ClsMK4R();
    ClsMK4R(const ClsMK4R&) = delete;
    ClsMK4R& operator=(const ClsMK4R&) = delete;

    // The collection becomes a new "DEC_K4R" record at the definition's defaults.
    bool booNUEVO(Plataforma::Coleccion& p_Datos);
    // p_Datos becomes the certificate of year p_lngEjercicio of the recipient of the payment line
    // p_Perceptor of p_Retenedor: the sums of its lines, replaced by the saved certificate when
    // there is one. NoCalculado when a line cannot be loaded, a section cannot take or sum it,
    // or a query fails: then no sums either, and the reason in p_strIdioma.
    ResultadoK4R Componer(Plataforma::Coleccion& p_Datos, const Plataforma::Coleccion& p_Retenedor,
                          const Plataforma::Coleccion& p_Perceptor, int32_t p_lngEjercicio,
                          const QString& p_strIdioma);
    // Saves "DEC_K4R" of the set (with its "RETENEDOR" and "PERCEPTOR") as a new row or as a change
    // of the stored one; a repeated new one, or a change of a row no longer there, is told in the
    // language and fails. One transaction.
    bool booMEM_BAS(Plataforma::Coleccion& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    // Appends the certificate of the set ("DEC_K4R", "RETENEDOR", "PERCEPTOR", "OTROS") to the data
    // file (created for the user alone when missing). All of its lines or none: a certificate whose
    // lines cannot all be built, or written, leaves the file as it was.
    bool booCrearFicheroDatosMK4R(const Plataforma::Coleccion& p_Datos, const QString& p_strFichero);
    // Checks "DEC_K4R" of the set; the first error is shown and its field left in p_strProp.
    bool booValidar(const Plataforma::Coleccion& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // The pay to integrate of lines 1 to 3: full pay minus amount not integrated, at least 0.
    void Calcular(Plataforma::Coleccion& p_MK4R);
    // p_Declaraciones is emptied and receives "DEC_K4R", "RETENEDOR" and "PERCEPTOR" of the
    // recipient's certificate of that year. False (and empty) when the withholder is not stored;
    // false (the set still made) when the payment line is not. What the composition came to goes
    // into p_Resultado when given (the reason in p_strIdioma).
    bool booCalcularDeclaracionesK4R(const QString& p_strNifRetenedor, const QString& p_strNifPerceptor,
                                     const QString& p_strCodRep, int32_t p_lnCodPer, int32_t p_lngEjercicio,
                                     Plataforma::Coleccion& p_Declaraciones,
                                     ResultadoK4R* p_Resultado = nullptr,
                                     const QString& p_strIdioma = QStringLiteral("C"));
    // The first payment-line code of the recipient (0 when none). A blank value asks nothing and
    // succeeds; a recipient without lines fails silently.
    bool booCodPer(QString p_strNifRetenedor, QString p_strNifPerceptor, QString p_strCodRep,
                   int32_t& p_lngCodPer);
    // Adds the recipient's years to p_colEjercicios (keyed "K_"+year, never twice): 2005 first,
    // then every accrual year of a line with contributions, in line order.
    bool booObtenerEjerciciosII(const QString& p_strNifRetenedor, const QString& p_strNifPerceptor,
                                const QString& p_strCodRep, Plataforma::Coleccion& p_colEjercicios);

    // The sections, in the order they take lines and sum.
    const std::vector<std::unique_ptr<iApartadoK4R>>& Apartados() const { return m_colApartados; }

    // A year into a years list (0 is 2005); a year already there changes nothing.
    static void AgregarEjercicio(int32_t p_lngEjercicio, Plataforma::Coleccion& p_colEjercicios);

private:
    // The recipient's lines offered to the sections, for the certificate of the set;
    // p_booIlegible tells a line that could not be loaded.
    bool booRecuperardatosK4R(Plataforma::Coleccion& p_Set, bool& p_booIlegible);
    // The box lines of one record of the set, appended to p_Lineas.
    bool booRecuperarPartidas(const QString& p_strObjeto, const Plataforma::Coleccion& p_Set,
                              QStringList& p_Lineas);
    void VaciarApartados();

    std::vector<std::unique_ptr<iApartadoK4R>> m_colApartados;
};

// The sign and cents of an amount as a box line writes them: the amount times 100, rounded half
// away from zero (12.345 is 1235), and its sign ("-" below zero).
void CentimosPartida(Plataforma::Moneda p_curImporte, QString& p_strSigno, QString& p_strCentimos);

} // namespace PAZ83
