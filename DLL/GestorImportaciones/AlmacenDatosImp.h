#pragma once
// The records that the wizard's analysis accepts, kept for its import pass in a temporary file of
// the user's own, in file order, so that memory does not grow with the data file:
//
//   AlmacenDatosImp almacen;
//   almacen.booAgregar(dato, strError, booRepetida); // the analysis, record after record
//   auto padre = almacen.Buscar(strClavePadre);    // a record that a later one names
//   AlmacenDatosImp::Lector lector(almacen);       // the import pass, in the same order
//   while (lector.booSiguiente(dato, strError)) ...
//
// Of the records stored only the latest of each entity stays in memory, with the ancestors it
// names (clsDatoImp::padre): all that a record that follows can name as its parent, since a
// record's parent is the latest record read of the parent entity. The reader links each record it
// gives back to its parent by the same rule, so that both passes see the same ancestors.
//
// Each record is written with its field collection as it stood when stored, whatever its items
// hold (texts, numbers, amounts, dates, nested collections; objects cannot be written). The keys
// of a collection are written once for all the collections that share them.
#include "clsDatoImp.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdint>
#include <memory>
#include <vector>

namespace ZJ05_GESIMPORTACION {

class AlmacenDatosImp {
public:
    AlmacenDatosImp();
    ~AlmacenDatosImp();
    AlmacenDatosImp(const AlmacenDatosImp&) = delete;
    AlmacenDatosImp& operator=(const AlmacenDatosImp&) = delete;

    // Appends the record and links it to its parent. False, with the reason, when its key is
    // empty or taken (booRepetida true), or when it cannot be written (the file, the disk).
    bool booAgregar(const std::shared_ptr<clsDatoImp>& p_Dato, QString& p_strError, bool& p_booRepetida);
    // The stored record of that key among those held: the latest of each entity and their
    // ancestors; null when none is.
    std::shared_ptr<const clsDatoImp> Buscar(const QString& p_strClave) const;
    int32_t Count() const { return m_lngDatos; }
    // The temporary file (empty until the first record is stored).
    QString strFichero() const { return m_booAbierto ? m_fichero.fileName() : QString(); }

    // The records in the order stored, each linked to its parent.
    class Lector {
    public:
        explicit Lector(const AlmacenDatosImp& p_Almacen);
        // False at the end, and when the file cannot be read (p_strError then says why).
        bool booSiguiente(std::shared_ptr<clsDatoImp>& p_Dato, QString& p_strError);

    private:
        bool booAsegurar(qint64 p_lngBytes, QString& p_strError);

        const AlmacenDatosImp& m_almacen;
        QFile m_fichero;
        QByteArray m_bytBufer;
        qsizetype m_lngPos = 0;
        int32_t m_lngLeidos = 0;
        std::vector<QStringList> m_formas;
        // The latest record read of each entity, by entity name.
        QHash<QString, std::shared_ptr<const clsDatoImp>> m_ultimos;
    };

private:
    friend class Lector;
    // What is written goes out by blocks; the reader calls this first.
    bool booVaciarBufer(QString& p_strError) const;
    uint32_t lngForma(const Plataforma::Coleccion& p_col);
    bool booEscribirColeccion(QByteArray& p_bytSalida, const Plataforma::Coleccion& p_col, QString& p_strError);
    bool booClaveTomada(const QString& p_strClave) const;
    void TomarClave(const QString& p_strClave);

    mutable QTemporaryFile m_fichero;
    mutable QByteArray m_bytBufer;
    QByteArray m_bytRegistro;
    bool m_booAbierto = false;
    int32_t m_lngDatos = 0;
    // The key lists written so far; the latest one used for each number of items is tried first.
    std::vector<QStringList> m_formas;
    QHash<int, uint32_t> m_ultimaForma;
    // The latest record stored of each entity, by entity name.
    QHash<QString, std::shared_ptr<const clsDatoImp>> m_ultimos;
    // Keys taken: the analysis's own keys ("K_" and the record's number) one bit each, any other
    // key by its text.
    std::vector<bool> m_numerosTomados;
    QHash<QString, bool> m_otrasClaves;
};

} // namespace ZJ05_GESIMPORTACION
