#pragma once
// One declaration of a run: the withholder's records "1" and "8", its recipients "2", and two
// temporary files written while it is filled: the diskette file (records "1" and "2" as they go
// on the diskette) and the barcode file (in the OEM code page: the declaration's S01, then one S02
// per recipient). The S01 carries the totals of the record "8", so it is built, and put first,
// when the declaration is closed.
//
//   auto dec = std::make_shared<clsDeclaracion>();    // the two files, empty, for the user alone
//   dec->objPresentacion = &pres;
//   dec->objDeclarante.booCargarRegistro(*dec, strLinea1, colErrores, "1", booOK);
//   dec->booGuardarRegistro(strLinea1, "1");
//   ... dec->objGrupoPerceptor.booValidar(strLinea2, colErrores); dec->booGuardarRegistro(strLinea2, "2");
//   dec->booValidarDeclaracion(colErrores);            // totals; closes the two files' streams
//   dec->Terminar();                                   // both files deleted
#include "FuncionesEspecialesObjetos.h"
#include "Principal.h"
#include "Variante.h"
#include "clsDeclarante.h"
#include "clsGrupoPerceptor.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ZJMZ8305 {

class clsPresentacion;

class clsDeclaracion : public Plataforma::ObjetoVariante {
public:
    clsPresentacion* objPresentacion = nullptr;
    clsDeclarante objDeclarante;
    clsGrupoPerceptor objGrupoPerceptor;
    // From 1 in the run, set by the reading.
    int16_t intNumeroDeclaracion = 0;
    QString strFicheroDisco;
    QString strFicheroPDF;
    // The pictures of its barcode blocks, in block order, made once before the run's first output
    // and printed from then on; they go with the declaration's files.
    QStringList lstImagenesPDF;
    bool booCodigosHechos = false;

    clsDeclaracion();
    // The files hold personal data: they go with the declaration even without Terminar.
    ~clsDeclaracion() override;
    clsDeclaracion(const clsDeclaracion&) = delete;
    clsDeclaracion& operator=(const clsDeclaracion&) = delete;

    int32_t lngEjercicio() const { return 2005; }
    // "REF_8" and "NIF_RET_1" of the withholder's "RETENEDOR"; empty when they cannot be read.
    QString strReferencia() const;
    QString strNIFDeclarante() const;

    // The recipients' count and sums against "TOT_PER", "IMP_TOT_PER_IMPORTE" and
    // "IMP_TOT_RET_ING_CUENTA": serious errors 801, 840, 842, all three compared. The declaration
    // is then complete: the streams of its files are closed and, when its record "1" was stored,
    // its S01 goes in front of the barcode file (false, with the file left without it, when it
    // cannot be built whole or written).
    bool booValidarDeclaracion(Plataforma::Coleccion& p_colErrores);
    // A record "1" (stamped: ORIGEN_FIC, SOPORTE, SELLO) or "2" (as given) appended to the diskette
    // file; a record "2" also gets its barcode record S02 in the barcode file (the S01 of a record
    // "1" waits for the close) unless the run writes none (clsPresentacion::booRegistrosCodigos).
    // A barcode record that cannot be built whole appends nothing and fails the storing. The
    // caller's text is not changed.
    bool booGuardarRegistro(const QString& p_strRegistro, const QString& p_strTipo);
    void CrearFicherosTemporales();
    // Why its last record or its close failed to reach its files (the file and the system's
    // words: a full temporary folder says so), in the run's language; empty while none has.
    const QString& strMotivoFallo() const { return m_strMotivoFallo; }
    // Deletes the barcode pictures made for the declaration (none are made after it).
    void BorrarImagenesPDF();
    // Closes and deletes both files and the barcode pictures; nothing to tell when they are gone.
    void EliminarFicherosTemporales();
    // Lets go of the run and deletes both files; harmless twice.
    virtual void Terminar();

private:
    // The barcode record of the record; empty with p_booError set when it cannot be built.
    QString strCalcularRegistroPDF(const QString& p_strRegistro, const QString& p_strTipo, bool& p_booError);
    QString strValorRetenedor(const QString& p_strPropiedad, const QString& p_strTitulo) const;
    // The values read of the withholder's record, kept while that record is unchanged: every
    // recipient asks for the reference and the NIF.
    struct ValorRetenedor {
        Plataforma::Coleccion::Sello sello;
        QString strValor;
        bool booLeido = false;
    };
    QString strValorRetenedor(const QString& p_strPropiedad, const QString& p_strTitulo,
                              ValorRetenedor& p_memo) const;
    mutable ValorRetenedor m_memoReferencia;
    mutable ValorRetenedor m_memoNIF;
    bool booAgregar(std::unique_ptr<Principal::Anexador>& p_objFichero, const QString& p_strFichero,
                    const QByteArray& p_bytLinea);
    // Both streams closed; false, with the first failure in p_fallo, when one did not end whole.
    bool booCerrarFicheros(Principal::FalloFichero& p_fallo);
    bool booAnteponerRegistroS01();
    // The first failure of the declaration's files kept, and told once under the title.
    void AnotarFallo(const Principal::FalloFichero& p_fallo, const QString& p_strTitulo);

    std::unique_ptr<Principal::Anexador> m_objDisco;
    std::unique_ptr<Principal::Anexador> m_objPDF;
    // The record "1" is stored and its S01 not yet built.
    bool m_booS01Pendiente = false;
    QString m_strMotivoFallo;
    // The recipient object's properties, read at the first S02 (the definitions do not change
    // while a run lasts).
    std::optional<std::vector<FuncionesEspecialesObjetos::PropiedadMemoria>> m_propiedadesPerceptor;
};

} // namespace ZJMZ8305
