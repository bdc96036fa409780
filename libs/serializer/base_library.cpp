/*
 * Finds or builds the codec for a type descriptor and keeps the tables that lead from type names
 * to descriptors. Built-in codecs come up in two stages on first use, the simple and
 * optional-value ones and then the composites, which look up their elements while they are being
 * built. A lookup takes the codec registered on the descriptor, or else asks the descriptor and
 * the added creators to make one. Codecs are filed on the descriptors themselves, so no map of
 * codecs is kept here. The name tables and creators share one mutex, while construction in
 * progress is tracked per thread.
 */
#include "libs/serializer/base_library.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "libs/serializer/builtins.h"
#include "libs/serializer/composite_data_types.h"
#include "libs/serializer/nullable_data_types.h"
#include "libs/serializer/polymorphic_types.h"
#include "libs/serializer/simple_data_types.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace Orvendal::ByteParser {
using namespace DataTypes::Simple;
using namespace DataTypes::Nullable;

namespace {

template <class C>
using Ptr = std::shared_ptr<const C>;

// The simple and optional-value codecs, built and registered first. The
// date, colour and image codecs take the byte, short and int codecs built
// before them.
struct Simples {
  Ptr<BooleanDataType> Boolean = std::make_shared<const BooleanDataType>();
  Ptr<ByteDataType> Byte = std::make_shared<const ByteDataType>();
  Ptr<SByteDataType> SByte = std::make_shared<const SByteDataType>();
  Ptr<ShortDataType> Short = std::make_shared<const ShortDataType>();
  Ptr<UShortDataType> UShort = std::make_shared<const UShortDataType>();
  Ptr<IntDataType> Int = std::make_shared<const IntDataType>();
  Ptr<UIntDataType> UInt = std::make_shared<const UIntDataType>();
  Ptr<LongDataType> Long = std::make_shared<const LongDataType>();
  Ptr<ULongDataType> ULong = std::make_shared<const ULongDataType>();
  Ptr<FloatDataType> Float = std::make_shared<const FloatDataType>();
  Ptr<DoubleDataType> Double = std::make_shared<const DoubleDataType>();
  Ptr<StringDataType> String = std::make_shared<const StringDataType>();
  Ptr<GuidDataType> Guid = std::make_shared<const GuidDataType>();
  // Members are initialised in declaration order: were Int, Byte or Short moved below these three,
  // the constructors would be handed a pointer not yet constructed.
  Ptr<ColorDataType> Color = std::make_shared<const ColorDataType>(Int);
  Ptr<ImageDataType> Image = std::make_shared<const ImageDataType>(Int);
  Ptr<DateDataType> Date = std::make_shared<const DateDataType>(Byte, Short);

  Ptr<NullableBooleanDataType> NBoolean = std::make_shared<const NullableBooleanDataType>();
  Ptr<NullableByteDataType> NByte = std::make_shared<const NullableByteDataType>();
  Ptr<NullableSByteDataType> NSByte = std::make_shared<const NullableSByteDataType>();
  Ptr<NullableShortDataType> NShort = std::make_shared<const NullableShortDataType>();
  Ptr<NullableUShortDataType> NUShort = std::make_shared<const NullableUShortDataType>();
  Ptr<NullableIntDataType> NInt = std::make_shared<const NullableIntDataType>();
  Ptr<NullableUIntDataType> NUInt = std::make_shared<const NullableUIntDataType>();
  Ptr<NullableLongDataType> NLong = std::make_shared<const NullableLongDataType>();
  Ptr<NullableULongDataType> NULong = std::make_shared<const NullableULongDataType>();
  Ptr<NullableFloatDataType> NFloat = std::make_shared<const NullableFloatDataType>();
  Ptr<NullableDoubleDataType> NDouble = std::make_shared<const NullableDoubleDataType>();
  Ptr<NullableGuidDataType> NGuid = std::make_shared<const NullableGuidDataType>();
  Ptr<NullableColorDataType> NColor = std::make_shared<const NullableColorDataType>();
  Ptr<NullableImageDataType> NImage = std::make_shared<const NullableImageDataType>();
  Ptr<NullableDateDataType> NDate = std::make_shared<const NullableDateDataType>();

  // Must stay below the codecs it copies. The constructor registers just what is listed here, so a
  // member left out would not be found through its descriptor. BuiltIns gives the codecs in this
  // order too.
  std::vector<TypeDescriptor::Codec> All{Boolean, Byte,  SByte,   Short,  UShort,  Int,    UInt,    Long,
                                         ULong,   Float, Double,  String, Guid,    Color,  Image,   Date,
                                         NBoolean, NByte, NSByte, NShort, NUShort, NInt,   NUInt,   NLong,
                                         NULong,  NFloat, NDouble, NGuid, NColor,  NImage, NDate};

  Simples() {
    // Registers on the descriptor directly: Add would call Init and enter SimpleState again while
    // its static is still being initialised.
    for (const TypeDescriptor::Codec& codec : All) codec->GetSourceType().Register(codec);
  }
};

const Simples& SimpleState() {
  static const Simples* simples = new Simples;  // codecs live as long as the process
  return *simples;
}

// Set while this thread builds the composite built-ins: their constructors
// take their element codecs from the registry, which must not wait for itself.
thread_local bool buildingComposites = false;

// The array, two-dimensional array and raw list codecs, built after the
// simple ones, whose registry entries their constructors read.
struct Composites {
 private:
  // Declared first: the member initialisers below fill it.
  std::vector<TypeDescriptor::Codec> registered;

 public:
// Each expansion builds and registers its codec in the member's initialiser, so a composite can
// already find the ones declared before it: arrays, then two-dimensional arrays, then lists.
#define ORV_COMPOSITE_MEMBER_(Ns, Name) Ptr<Ns::Name##DataType> Name = Register(::Orvendal::ByteParser::detail::MakeBuiltIn<Ns::Name##DataType>());
  ORV_ARRAY_BUILTINS_(ORV_COMPOSITE_MEMBER_)
  ORV_ARRAY2D_BUILTINS_(ORV_COMPOSITE_MEMBER_)
  ORV_LIST_BUILTINS_(ORV_COMPOSITE_MEMBER_)
#undef ORV_COMPOSITE_MEMBER_
  std::vector<TypeDescriptor::Codec> All;

  // Runs while the object is still under construction: it may use `registered`, which already
  // exists, but not All, which is initialised last.
  template <class C>
  Ptr<C> Register(Ptr<C> codec) {
    codec->GetSourceType().Register(codec);
    registered.push_back(codec);
    return codec;
  }

  // The composite members are initialised before All, so `registered` is complete when it is
  // appended: simple codecs first, then composites in declaration order.
  Composites() : All(SimpleState().All) {
    All.insert(All.end(), registered.begin(), registered.end());
    // The simple values may travel as polymorphic values under their system names.
    [](auto... types) { (PolymorphicTypes::Register<typename decltype(types)::type>("mscorlib"), ...); }(
        std::type_identity<bool>{}, std::type_identity<uint8_t>{}, std::type_identity<int8_t>{}, std::type_identity<int16_t>{},
        std::type_identity<uint16_t>{}, std::type_identity<int32_t>{}, std::type_identity<uint32_t>{}, std::type_identity<int64_t>{},
        std::type_identity<uint64_t>{}, std::type_identity<float>{}, std::type_identity<double>{}, std::type_identity<std::string>{},
        std::type_identity<Types::Guid>{});
  }
};

const Composites& State() {
  static const Composites* composites = [] {
    // A composite constructor that asks for an element codec comes back through Init on this
    // thread; with the flag set, Init stops after the simple codecs instead of entering this
    // unfinished static again. Other threads have their own flag, still false, so they wait here
    // until the composites are complete.
    buildingComposites = true;
    // Clears the flag on an exception too. The static then counts as uninitialised and the next
    // call builds again, whereas a flag left set would make Init skip the composites on this
    // thread.
    struct Reset {
      ~Reset() { buildingComposites = false; }
    } reset;
    return new Composites;
  }();
  return *composites;
}

// One mutex guards all three members. The maps hold bare pointers and entries are not removed, so
// a registered descriptor must live as long as the process may look it up.
struct Names {
  std::shared_mutex mutex;
  std::unordered_map<std::string, const TypeDescriptor*> oldNewTypeNames;
  std::unordered_map<std::string, const TypeDescriptor*> declaredTypes;
  std::vector<BaseLibrary::Creator> creators;
};

Names& NameState() {
  static auto* names = new Names;
  return *names;
}

// The caller holds the mutex. The map has no lookup by view, so the name is copied into a string;
// the match is exact, spaces and case included.
const TypeDescriptor* Find(const std::unordered_map<std::string, const TypeDescriptor*>& map, std::string_view name) {
  auto it = map.find(std::string(name));
  return it == map.end() ? nullptr : it->second;
}

// The types whose codecs this thread is building: a type that contains
// itself would otherwise ask for its own codec without end.
thread_local std::vector<const TypeDescriptor*> building;

// Marks a type as being built for the length of a scope. If building A asks for A's codec again, A
// is not registered yet, so the request reaches TryCreateType a second time and this constructor
// throws. Another thread building A has its own stack and is not taken for a recursion.
struct BuildGuard {
  explicit BuildGuard(const TypeDescriptor& type) {
    // Throws before the push: the destructor of a guard that failed to construct does not run, so
    // the stack still matches the guards alive.
    if (std::find(building.begin(), building.end(), &type) != building.end())
      throw platform::InvalidOperationException("Type=" + type.ShortName +
                                                " contains itself through its members and cannot get a codec.");
    building.push_back(&type);
  }
  // Guards are scoped locals and end in reverse order, so the last entry is this guard's own type.
  ~BuildGuard() { building.pop_back(); }
  BuildGuard(const BuildGuard&) = delete;
  BuildGuard& operator=(const BuildGuard&) = delete;
};

[[noreturn]] void ThrowNotDefined(const TypeDescriptor& type) {
  throw platform::Exception("Type=" + type.ShortName + " is not defined. You should add it in BaseLibrary or derived class.");
}

}  // namespace

// Safe to call repeatedly, as both stages are built once. During composite construction on this
// thread only the first stage is ensured.
void BaseLibrary::Init() {
  SimpleState();
  if (!buildingComposites) State();
}

// The list is fixed once built and is not freed, so the span stays valid; codecs filed later
// through Add do not appear in it. Unlike Init this does not test the flag, so a composite codec's
// constructor must not call it.
std::span<const BaseLibrary::Codec> BaseLibrary::BuiltIns() { return State().All; }

// Init comes first so that a built-in is found as registered and not built a second time. Passing
// false for `typed` accepts a creator's codec that serves another type, with a warning.
BaseLibrary::Codec BaseLibrary::GetValue(const TypeDescriptor& type) {
  Init();
  if (Codec codec = type.RegisteredCodec()) return codec;
  return TryCreateType(type, false);
}

// Asks the descriptor's Create, then the creators in the order they were added, then CreateLast. A
// null result passes the request on; an exception ends the search.
BaseLibrary::Codec BaseLibrary::TryCreateType(const TypeDescriptor& type, bool typed) {
  BuildGuard guard(type);
  if (Codec codec = type.Create()) return codec;
  std::vector<Creator> creators;
  {
    Names& names = NameState();
    std::shared_lock lock(names.mutex);
    // Copied so that creators run without the lock: one that called AddCreator or registered a
    // name would otherwise wait for the mutex its own thread holds.
    creators = names.creators;
  }
  for (const Creator& creator : creators) {
    Codec made;
    try {
      made = creator(type);
    } catch (...) {
      const std::string message = platform::FormatText("TryCreateInstance - cannot instantiate of type {0} for type '{1}'.\r\nException - {2}",
                                                       "creator", type.ShortName, platform::ExceptionToString(std::current_exception()));
      InternalLog::Log().Error(message);
      throw platform::Exception(message, std::current_exception());
    }
    // The codec exists already; the lambda just hands it over, so that it gets the same type
    // check, logging and registration as one built by CreateInstance.
    if (made) return CreateInstanceWith(type, "creator", made->ClassName(), [&] { return made; }, typed);
  }
  if (Codec codec = type.CreateLast()) return codec;
  ThrowNotDefined(type);
}

// `templateName` appears only in the outer failure message, `className` in the inner one and in
// the success line.
BaseLibrary::Codec BaseLibrary::CreateInstance(const TypeDescriptor& type, std::string_view templateName,
                                               const std::string& className, Codec (*construct)(), bool typed) {
  return CreateInstanceWith(type, templateName, className, construct, typed);
}

// Builds a codec, checks it against `type` and files it. `construct` must not return null, since
// the result is used at once.
BaseLibrary::Codec BaseLibrary::CreateInstanceWith(const TypeDescriptor& type, std::string_view templateName,
                                                   const std::string& className,
                                                   const std::function<Codec()>& construct, bool typed) {
  // Failures are wrapped twice: the inner handler names the class, the outer one the template,
  // with the inner message inside its text. One failed constructor thus gives two error lines, and
  // the caller catches a platform::Exception, even for the InvalidCastException of a typed
  // mismatch.
  try {
    try {
      Codec codec = construct();
      // A typed demand can only take a codec of exactly its type.
      if (typed && codec->GetSourceType() != type) throw platform::InvalidCastException();
      auto& log = InternalLog::Log();
      log.Debug("TryCreateInstance - created instantiate of type {0} for type '{1}'.\r\n", className, type.ShortName);
      if (codec->GetSourceType() != type)
        log.Warn("BaseDataType({0}) doesn't match type({1}).\r\n", codec->GetSourceType().FullName, type.FullName);
      // Files the codec under its own source type. After the warning above that is not `type`,
      // whose descriptor gets no entry from this call.
      Add(codec);
      return codec;
    } catch (...) {
      const std::string message = platform::FormatText("TryCreateInstance - cannot instantiate of type {0} for type '{1}'.\r\nException - {2}",
                                                       className, type.ShortName, platform::ExceptionToString(std::current_exception()));
      InternalLog::Log().Error(message);
      throw platform::Exception(message, std::current_exception());
    }
  } catch (...) {
    const std::string message = platform::FormatText("TryCreateInstance - cannot instantiate {0} for type '{1}'.\r\nException - {2}",
                                                     templateName, type.ShortName, platform::ExceptionToString(std::current_exception()));
    InternalLog::Log().Error(message);
    throw platform::Exception(message, std::current_exception());
  }
}

void BaseLibrary::Add(Codec baseDataType) {
  if (!baseDataType) throw platform::ArgumentNullException("baseDataType");
  // Puts the built-ins in place first, so that they are not registered after, and on top of, the
  // caller's codec.
  Init();
  // The object expression is evaluated before the argument (guaranteed since C++17), so the
  // descriptor is read before the pointer is moved from.
  baseDataType->GetSourceType().Register(std::move(baseDataType));
}

// A new creator goes last, behind those already added, and is not asked about types that already
// have a registered codec.
void BaseLibrary::AddCreator(Creator creator) {
  Names& names = NameState();
  std::unique_lock lock(names.mutex);
  names.creators.push_back(std::move(creator));
}

// Registering the same old name again replaces its target.
void BaseLibrary::RegisterTypeName(std::string oldTypeFullNameWithAssemblyName, const TypeDescriptor& newType) {
  Names& names = NameState();
  std::unique_lock lock(names.mutex);
  names.oldNewTypeNames.insert_or_assign(std::move(oldTypeFullNameWithAssemblyName), &newType);
}

const TypeDescriptor* BaseLibrary::TryGetRegisteredType(std::string_view oldTypeFullNameWithAssemblyName) {
  Names& names = NameState();
  std::shared_lock lock(names.mutex);
  return Find(names.oldNewTypeNames, oldTypeFullNameWithAssemblyName);
}

void BaseLibrary::RegisterDeclaredType(const TypeDescriptor& type, std::string_view moduleName) {
  Names& names = NameState();
  std::unique_lock lock(names.mutex);
  // The key is the full name, a comma, one space and the module: "N.Item" in "Core" becomes
  // "N.Item, Core". Lookups must spell it the same way.
  names.declaredTypes.insert_or_assign(type.FullName + ", " + std::string(moduleName), &type);
}

// Gives null for an unknown name. Names given to RegisterTypeName are in a separate table and are
// not tried here.
const TypeDescriptor* BaseLibrary::TryGetDeclaredType(std::string_view typeFullNameWithAssemblyName) {
  Names& names = NameState();
  std::shared_lock lock(names.mutex);
  return Find(names.declaredTypes, typeFullNameWithAssemblyName);
}

// These accessors need only the first stage, so composite constructors may call them; the
// composite accessors at the end go through State and may not be used there. The references stay
// valid because neither state object is freed.
#define ORV_BUILTIN_(Ns, Name)                                                    \
  const std::shared_ptr<const Ns::Name##DataType>& BaseLibrary::Name() { return SimpleState().Name; }
ORV_BUILTIN_(DataTypes::Simple, Boolean)
ORV_BUILTIN_(DataTypes::Simple, Byte)
ORV_BUILTIN_(DataTypes::Simple, SByte)
ORV_BUILTIN_(DataTypes::Simple, Short)
ORV_BUILTIN_(DataTypes::Simple, UShort)
ORV_BUILTIN_(DataTypes::Simple, Int)
ORV_BUILTIN_(DataTypes::Simple, UInt)
ORV_BUILTIN_(DataTypes::Simple, Long)
ORV_BUILTIN_(DataTypes::Simple, ULong)
ORV_BUILTIN_(DataTypes::Simple, Float)
ORV_BUILTIN_(DataTypes::Simple, Double)
ORV_BUILTIN_(DataTypes::Simple, String)
ORV_BUILTIN_(DataTypes::Simple, Guid)
ORV_BUILTIN_(DataTypes::Simple, Color)
ORV_BUILTIN_(DataTypes::Simple, Image)
ORV_BUILTIN_(DataTypes::Simple, Date)
#undef ORV_BUILTIN_

#define ORV_NULLABLE_BUILTIN_(Name)                                                                  \
  const std::shared_ptr<const DataTypes::Nullable::Nullable##Name##DataType>& BaseLibrary::N##Name() { \
    return SimpleState().N##Name;                                                                    \
  }
ORV_NULLABLE_BUILTIN_(Boolean)
ORV_NULLABLE_BUILTIN_(Byte)
ORV_NULLABLE_BUILTIN_(SByte)
ORV_NULLABLE_BUILTIN_(Short)
ORV_NULLABLE_BUILTIN_(UShort)
ORV_NULLABLE_BUILTIN_(Int)
ORV_NULLABLE_BUILTIN_(UInt)
ORV_NULLABLE_BUILTIN_(Long)
ORV_NULLABLE_BUILTIN_(ULong)
ORV_NULLABLE_BUILTIN_(Float)
ORV_NULLABLE_BUILTIN_(Double)
ORV_NULLABLE_BUILTIN_(Guid)
ORV_NULLABLE_BUILTIN_(Color)
ORV_NULLABLE_BUILTIN_(Image)
ORV_NULLABLE_BUILTIN_(Date)
#undef ORV_NULLABLE_BUILTIN_

#define ORV_COMPOSITE_BUILTIN_(Ns, Name) \
  const std::shared_ptr<const Ns::Name##DataType>& BaseLibrary::Name() { return State().Name; }
ORV_ARRAY_BUILTINS_(ORV_COMPOSITE_BUILTIN_)
ORV_ARRAY2D_BUILTINS_(ORV_COMPOSITE_BUILTIN_)
ORV_LIST_BUILTINS_(ORV_COMPOSITE_BUILTIN_)
#undef ORV_COMPOSITE_BUILTIN_

}  // namespace Orvendal::ByteParser
