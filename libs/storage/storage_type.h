#pragma once
// The storage's part of the declaration layer: how a table, row or text class
// tells the storage, once, its game names, whether it is abstract, how to make
// an empty instance, and its columns. The binder, the engine and the preloader
// read everything from it; nothing else restates a class's columns.
//
// Worked example (a row type with a localised column):
//
//   class CollectionGRSI : public GridRowStorageItem {
//     ORV_STORAGE_CLASS(CollectionGRSI, "Common.Storage.Grids", GridRowStorageItem,
//       (NameTranslate, 0, "Name", TextMap),
//       (LocationId,    1, "LocationId", int16_t),
//       (Rewards,       2, "Rewards", std::vector<ItemValue>))
//     // The localised text itself is read through its column index.
//     std::string Name() const { return GetLocalized(0); }
//   };
//
// One line per column: (accessor name, index, description, value type). Each
// line makes a const accessor that reads its column by index (a TextMap
// column's accessor returns an empty map: its texts are items of their own).
// The index is the column's place in the row; indices of a class and its
// bases run from 0 without a gap. ORV_STORAGE_ABSTRACT_CLASS declares a class
// that is never created (no factory). The class's simple name is the C++
// name and its full name the namespace text, a point and the name, as in the
// record declaration. The macro opens a `public:` section.
//
// The three storage markers (IBaseStorageItem, IGridStorageItem,
// IGridRowStorageItem) are the C++ bases of the class and are read from them.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "libs/serializer/preprocessor.h"
#include "libs/serializer/type_descriptor.h"

namespace Orvendal::BalanceStorage {

class IBaseStorageItem;
class IGridStorageItem;
class IGridRowStorageItem;

struct ColumnDecl {
  std::string_view Name;
  uint8_t Index = 0;
  std::string_view Desc;
  const ByteParser::TypeDescriptor& (*ValueType)() = nullptr;
  // The column's name in the store builder's descriptions: its declared
  // name, or for a localised column ("NameTranslate") the text's ("Name").
  std::string_view JsonName;
};

// The run-time descriptor of a storage class (and of any other class the
// engine may be asked about, which then has no factory and no columns).
class StorageTypeInfo {
 public:
  using Factory = std::shared_ptr<IBaseStorageItem> (*)();

  std::string Name;      // simple name, as messages show it
  std::string FullName;  // with namespace
  bool IsAbstract = false;
  bool IsBaseStorageItem = false;
  bool IsGridStorageItem = false;
  bool IsGridRowStorageItem = false;
  const StorageTypeInfo* Base = nullptr;  // the declared base class, null at the root
  bool IsTemplateInstance = false;        // an instance of a class template with type arguments
  const StorageTypeInfo* RowTypeArgument = nullptr;  // its first type argument that is a row type
  Factory Create = nullptr;               // a new, uninitialised object; null when abstract
  // Appends `count` new, uninitialised objects made in one block, which lives
  // until the last of them goes: a table's rows cost one allocation instead
  // of two each. Null where objects are made one by one through Create.
  using BlockFactory = void (*)(size_t count, std::vector<std::shared_ptr<IBaseStorageItem>>& out);
  BlockFactory CreateBlock = nullptr;
  // A new, uninitialised object whose owner keeps `owner` too, in one
  // allocation. Null where objects are made only through Create.
  using HeldFactory = std::shared_ptr<IBaseStorageItem> (*)(std::shared_ptr<const void> owner);
  HeldFactory CreateHeld = nullptr;
  const std::type_info* CppType = nullptr;  // the C++ class it describes
  std::span<const ColumnDecl> OwnColumns;

  // The class's columns and those of its bases, most derived class first.
  std::vector<ColumnDecl> Columns() const;

  StorageTypeInfo() = default;
  StorageTypeInfo(const StorageTypeInfo&) = delete;
  StorageTypeInfo& operator=(const StorageTypeInfo&) = delete;
};

// A new, uninitialised object of `t`; throws where `t` has no factory.
std::shared_ptr<IBaseStorageItem> CreateItem(const StorageTypeInfo& t);

template <class T>
concept DeclaredStorageClass = requires { typename T::OrvStorageSelf; } && std::is_same_v<typename T::OrvStorageSelf, T>;

template <class T>
const StorageTypeInfo& StorageTypeOf();

namespace detail {
template <class T>
struct IsTextMap : std::false_type {};
template <class H>
struct IsTextMap<Types::Dictionary<std::string, std::string, H>> : std::true_type {};

template <class T>
constexpr std::string_view JsonNameOf(std::string_view name) {
  constexpr std::string_view suffix = "Translate";
  if (IsTextMap<T>::value && name.size() > suffix.size() && name.ends_with(suffix))
    return name.substr(0, name.size() - suffix.size());
  return name;
}

// T, named through a template parameter so that its use waits for an instantiation.
template <class D, class T>
struct DependentType {
  using type = T;
};

template <class T>
constexpr size_t ColumnCountOf() {
  if constexpr (requires { T::OrvStorageColumnCount_; }) return T::OrvStorageColumnCount_;
  else return 0;
}

// A column is in place when its index is the base's column count plus its
// place in the list: no gap, no repeat, listed in index order.
template <size_t N>
constexpr bool ColumnInPlace(size_t base, const std::array<int, N>& indices, int index) {
  size_t seen = 0;
  for (const int i : indices) seen += i == index ? 1 : 0;
  const size_t place = static_cast<size_t>(index) - base;
  return index >= static_cast<int>(base) && place < N && indices[place] == index && seen == 1;
}

const StorageTypeInfo& AddStorageType(std::unique_ptr<StorageTypeInfo> info);

// Defined with the row binder (data_types_to_bytes_binder.h), which every row
// class derives from: the block holds the rows' decoded values too.
template <class T>
void CreateBlockOf(size_t count, std::vector<std::shared_ptr<IBaseStorageItem>>& out);
template <class T>
std::shared_ptr<IBaseStorageItem> CreateHeldOf(std::shared_ptr<const void> owner);

template <class T>
struct TemplateArguments {
  static constexpr bool IsInstance = false;
  static const StorageTypeInfo* FirstRowType() { return nullptr; }
};
template <template <class...> class C, class... A>
struct TemplateArguments<C<A...>> {
  static constexpr bool IsInstance = sizeof...(A) > 0;
  static const StorageTypeInfo* FirstRowType() {
    const StorageTypeInfo* found = nullptr;
    ((found = found ? found : RowTypeOrNull<A>()), ...);
    return found;
  }
  template <class U>
  static const StorageTypeInfo* RowTypeOrNull() {
    if constexpr (std::is_base_of_v<IGridRowStorageItem, U>) return &StorageTypeOf<U>();
    else return nullptr;
  }
};
// A C++ type name without its namespaces: "a::b::C<d::E>" gives "C<d::E>".
std::string WithoutNamespace(const std::string& name);
}  // namespace detail

namespace detail {
// The descriptor of a declared class, built once by whoever defines the
// class's storage code: the family source for a concrete class, the first
// use for an abstract one.
template <class T>
const StorageTypeInfo& MakeStorageTypeInfo() {
  auto info = std::make_unique<StorageTypeInfo>();
  // A marker does not count as implementing itself.
  info->IsBaseStorageItem = std::is_base_of_v<IBaseStorageItem, T> && !std::is_same_v<IBaseStorageItem, T>;
  info->IsGridStorageItem = std::is_base_of_v<IGridStorageItem, T> && !std::is_same_v<IGridStorageItem, T>;
  info->IsGridRowStorageItem = std::is_base_of_v<IGridRowStorageItem, T> && !std::is_same_v<IGridRowStorageItem, T>;
  info->IsTemplateInstance = TemplateArguments<T>::IsInstance;
  info->CppType = &typeid(T);
  info->RowTypeArgument = TemplateArguments<T>::FirstRowType();
  if constexpr (DeclaredStorageClass<T>) {
    info->Name = std::string(T::OrvStorageName);
    info->FullName = std::string(T::OrvStorageFullName);
    info->IsAbstract = T::OrvStorageAbstract;
    if constexpr (!std::is_void_v<typename T::OrvStorageBase>) info->Base = &StorageTypeOf<typename T::OrvStorageBase>();
    if constexpr (!T::OrvStorageAbstract) info->Create = &T::OrvStorageCreate;
    if constexpr (!T::OrvStorageAbstract && std::is_default_constructible_v<T> && std::is_base_of_v<IGridRowStorageItem, T>)
    {
      info->CreateBlock = &CreateBlockOf<T>;
      info->CreateHeld = &CreateHeldOf<T>;
    }
    info->OwnColumns = T::template OrvStorageColumns<>();
  } else {
    info->Name = WithoutNamespace(ByteParser::TypeName<T>::Short());
    info->FullName = ByteParser::TypeName<T>::Full();
    info->IsAbstract = std::is_abstract_v<T>;
  }
  return AddStorageType(std::move(info));
}
}  // namespace detail

// The descriptor of T, made once. A concrete declared class's is compiled
// with its family (ORV_DEFINE_TABLES, ORV_DEFINE_STORAGE_CLASSES): asking
// for it from a program that links no family of the class fails at link
// time, naming the class's OrvStorageInfo (a table read names the table's
// Storage::Refill).
template <class T>
const StorageTypeInfo& StorageTypeOf() {
  if constexpr (DeclaredStorageClass<T>) {
    return T::OrvStorageInfo();
  } else {
    static const StorageTypeInfo& info = detail::MakeStorageTypeInfo<T>();
    return info;
  }
}

// Every storage descriptor made so far, in the order they were made.
std::vector<const StorageTypeInfo*> KnownStorageTypes();

using StorageTypeList = std::vector<const StorageTypeInfo*>;

template <class... Tables>
StorageTypeList TablesOf() {
  return {&StorageTypeOf<Tables>()...};
}

// Start-up enters each family's tables in the registry before the table
// type mapping walks KnownStorageTypes.
template <class... Family>
void RegisterTableFamilies() {
  (Family::Tables(), ...);
}

}  // namespace Orvendal::BalanceStorage

// A concrete class declares its storage code here and has it compiled once,
// in its family's source: the descriptor, the factory and, through the
// out-of-line StorageType, the class's virtual table. A reader of the class
// compiles none of it.
#define ORV_STORAGE_CLASS(Self, Namespace, Base, ...)                                   \
  ORV_STORAGE_DECLARE_(false, Self, Namespace, Base __VA_OPT__(, ) __VA_ARGS__)         \
  static const ::Orvendal::BalanceStorage::StorageTypeInfo& OrvStorageInfo();           \
  static std::shared_ptr<::Orvendal::BalanceStorage::IBaseStorageItem> OrvStorageCreate(); \
  const ::Orvendal::BalanceStorage::StorageTypeInfo& StorageType() const override;
// A concrete class template, or a class whose code every unit that uses it
// may compile: the same, inline. A table's read through Storage::GetGrid is
// compiled where storage_code.h is included (table_family.h).
#define ORV_STORAGE_INLINE_CLASS(Self, Namespace, Base, ...)                                \
  ORV_STORAGE_DECLARE_(false, Self, Namespace, Base __VA_OPT__(, ) __VA_ARGS__)             \
  static const ::Orvendal::BalanceStorage::StorageTypeInfo& OrvStorageInfo() {               \
    static const ::Orvendal::BalanceStorage::StorageTypeInfo& info =                         \
        ::Orvendal::BalanceStorage::detail::MakeStorageTypeInfo<Self>();                     \
    return info;                                                                             \
  }                                                                                          \
  static std::shared_ptr<::Orvendal::BalanceStorage::IBaseStorageItem> OrvStorageCreate() {  \
    return std::shared_ptr<Self>(new Self());                                                \
  }                                                                                          \
  const ::Orvendal::BalanceStorage::StorageTypeInfo& StorageType() const override { return OrvStorageInfo(); }
// An abstract class (often a template) is never the object's own class: it
// leaves StorageType to the concrete class and builds its descriptor on first use.
#define ORV_STORAGE_ABSTRACT_CLASS(Self, Namespace, Base, ...)                                          \
  ORV_STORAGE_DECLARE_(true, Self, Namespace, Base __VA_OPT__(, ) __VA_ARGS__)                          \
  static const ::Orvendal::BalanceStorage::StorageTypeInfo& OrvStorageInfo() {                          \
    static const ::Orvendal::BalanceStorage::StorageTypeInfo& info =                                     \
        ::Orvendal::BalanceStorage::detail::MakeStorageTypeInfo<Self>();                                 \
    return info;                                                                                         \
  }

#define ORV_STORAGE_DECLARE_(Abstract, Self, Namespace, Base, ...)                                           \
 public:                                                                                                     \
  using OrvStorageSelf = Self;                                                                               \
  using OrvStorageBase = Base;                                                                               \
  static constexpr bool OrvStorageAbstract = Abstract;                                                       \
  static constexpr std::string_view OrvStorageName = #Self;                                                  \
  static constexpr std::string_view OrvStorageFullName = Namespace "." #Self;                                \
  static constexpr size_t OrvStorageColumnBase_ = ::Orvendal::BalanceStorage::detail::ColumnCountOf<Base>();  \
  static constexpr std::array<int, ORV_PP_COUNT(__VA_ARGS__)> OrvStorageColumnIndices_{                       \
      ORV_PP_FOR_EACH(ORV_STORAGE_COLUMN_INDEX_, Self, __VA_ARGS__)};                                        \
  [[maybe_unused]] static constexpr size_t OrvStorageColumnCount_ =                                         \
      OrvStorageColumnBase_ + OrvStorageColumnIndices_.size();                                              \
  /* A template, so that only the descriptor's builder makes the columns'  */                               \
  /* codec descriptors: a reader of the class compiles none of them.       */                               \
  template <class OrvDependent = void>                                                                       \
  static std::span<const ::Orvendal::BalanceStorage::ColumnDecl> OrvStorageColumns() {                       \
    static constexpr std::array<::Orvendal::BalanceStorage::ColumnDecl, ORV_PP_COUNT(__VA_ARGS__)> columns{{ \
        ORV_PP_FOR_EACH(ORV_STORAGE_COLUMN_DECL_, Self, __VA_ARGS__)}};                                      \
    return columns;                                                                                          \
  }                                                                                                          \
  ORV_STORAGE_ACCESSORS_BEGIN_                                                                               \
  ORV_PP_FOR_EACH(ORV_STORAGE_COLUMN_ACCESSOR_, Self, __VA_ARGS__)                                           \
  ORV_STORAGE_ACCESSORS_END_

// A column's accessor may implement a getter of a row interface the class
// also derives from, and the macro cannot tell which do; clang would then
// ask for `override` on them because StorageType() carries it. The check
// stays on for every member the class writes itself.
#if defined(__clang__)
#define ORV_STORAGE_ACCESSORS_BEGIN_ \
  _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")
#define ORV_STORAGE_ACCESSORS_END_ _Pragma("clang diagnostic pop")
#else
#define ORV_STORAGE_ACCESSORS_BEGIN_
#define ORV_STORAGE_ACCESSORS_END_
#endif

#define ORV_STORAGE_UNPAREN_(...) __VA_ARGS__
#define ORV_STORAGE_COLUMN_DECL_(Self, line) ORV_STORAGE_COLUMN_DECL_EXPAND_(ORV_STORAGE_UNPAREN_ line)
#define ORV_STORAGE_COLUMN_DECL_EXPAND_(...) ORV_STORAGE_COLUMN_DECL_LINE_(__VA_ARGS__)
#define ORV_STORAGE_COLUMN_DECL_LINE_(Name, Index, Desc, ...)                                              \
  ::Orvendal::BalanceStorage::ColumnDecl{                                                                  \
      #Name, Index, Desc,                                                                                  \
      &::Orvendal::ByteParser::TypeOf<                                                                     \
          typename ::Orvendal::BalanceStorage::detail::DependentType<OrvDependent, __VA_ARGS__>::type>,     \
      ::Orvendal::BalanceStorage::detail::JsonNameOf<__VA_ARGS__>(#Name)},
#define ORV_STORAGE_COLUMN_INDEX_(Self, line) ORV_STORAGE_COLUMN_INDEX_EXPAND_(ORV_STORAGE_UNPAREN_ line)
#define ORV_STORAGE_COLUMN_INDEX_EXPAND_(...) ORV_STORAGE_COLUMN_INDEX_LINE_(__VA_ARGS__)
#define ORV_STORAGE_COLUMN_INDEX_LINE_(Name, Index, ...) Index,
#define ORV_STORAGE_COLUMN_ACCESSOR_(Self, line) ORV_STORAGE_COLUMN_ACCESSOR_EXPAND_(ORV_STORAGE_UNPAREN_ line)
#define ORV_STORAGE_COLUMN_ACCESSOR_EXPAND_(...) ORV_STORAGE_COLUMN_ACCESSOR_LINE_(__VA_ARGS__)
#define ORV_STORAGE_COLUMN_ACCESSOR_LINE_(Name, Index, Desc, ...)                                        \
  static_assert(::Orvendal::BalanceStorage::detail::ColumnInPlace(                                       \
                    OrvStorageColumnBase_, OrvStorageColumnIndices_, Index),          \
                "column " #Name " is out of place: indices run from the base's column count without a gap, " \
                "in index order");                                                                       \
  __VA_ARGS__ Name() const {                                                                             \
    static_assert(!::Orvendal::ByteParser::IsOptionalValue<__VA_ARGS__>, "a column has no optional type"); \
    return this->template Column<__VA_ARGS__>(Index);                                                    \
  }

// A family of tables, named in a header; its source lists them once
// (table_family.h):
//   ORV_TABLE_FAMILY(FishTables);                 (header)
//   ORV_DEFINE_TABLES(FishTables, FishGSI, RodGSI)  (source)
#define ORV_TABLE_FAMILY(Family)                                       \
  struct Family {                                                      \
    static const ::Orvendal::BalanceStorage::StorageTypeList& Tables(); \
  }
